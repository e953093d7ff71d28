// Event delivery: a control's event runs the handler bound to it in the window's template,
// at once, while events are delivered.

#include <utility>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/state.h"

namespace rt {

Handler handler(std::function<void()> fn) {
  return [fn = std::move(fn)](std::span<const std::int64_t>) { fn(); };
}

Handler handler(std::function<void(std::int32_t, std::int32_t)> fn) {
  return [fn = std::move(fn)](std::span<const std::int64_t> args) {
    const auto arg = [&](std::size_t i) { return i < args.size() ? static_cast<std::int32_t>(args[i]) : 0; };
    fn(arg(0), arg(1));
  };
}

void dispatch_control_event(WindowId window, ControlId control, int event, std::span<const std::int64_t> args) {
  if (!state().delivering) return;
  Window* w = find_window(window);
  if (w == nullptr) return;
  const std::vector<EventBinding>* bindings = nullptr;
  if (control == kWindowSelf) {
    bindings = &w->window_template().events;
  } else {
    for (const ControlTemplate& t : w->window_template().controls) {
      if (t.id == control) bindings = &t.events;
    }
  }
  if (bindings == nullptr) return;
  for (const EventBinding& b : *bindings) {
    if (b.event == event && b.handler) {
      // The handler lives in the window's template copy, which outlives the call even if
      // the handler closes the window.
      const Handler& h = b.handler;
      h(args);
      return;
    }
  }
}

}  // namespace rt
