// The message loop and the pause: each turn ticks the due timers, draws what changed, and
// waits for input until the next deadline; input goes to the front window.

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/state.h"
#include "runtime/timer.h"

namespace rt {
namespace {

// Takes the earliest next_due over the timers of all loaded windows; a stopped timer gives
// host::kForever, so with none running the result is kForever and only the caller's deadline
// bounds the wait.
host::Micros next_timer_due() {
  host::Micros due = host::kForever;
  for (auto& w : state().windows) {
    for (Timer* t : w->timers()) due = std::min(due, t->next_due());
  }
  return due;
}

void tick_due_timers() {
  // This time only picks which timers to tick; each tick is given a fresh clock reading, since
  // earlier handlers take time.
  const host::Micros now = the_host().now();
  // A tick's handler may change the timers: work on a copy and check each is still there.
  std::vector<std::pair<WindowId, ControlId>> due;
  for (auto& w : state().windows) {
    for (Timer* t : w->timers()) {
      if (t->running() && t->next_due() <= now) due.emplace_back(w->id(), t->id());
    }
  }
  for (auto [wid, cid] : due) {
    Window* w = find_window(wid);
    // An earlier tick's handler may have closed this window.
    if (w == nullptr) continue;
    // The id may now name no control, or a control that is not a timer.
    auto* t = dynamic_cast<Timer*>(w->find(cid));
    if (t != nullptr) t->tick_if_due(the_host().now());
  }
}

void paint_windows() {
  for (auto& w : state().windows) w->paint(the_host());
}

void handle_input(const host::Input& in) {
  State& s = state();
  if (in.kind == host::Input::Kind::Quit) {
    s.quit_posted = true;
    s.quit_code = in.code;
    return;
  }
  // Before any window exists, or while controls are being built, every input but Quit is dropped.
  // Quit is handled above so that it is still recorded then.
  if (s.windows.empty() || !s.delivering) return;
  // Only the front window receives input.
  Window& w = *s.windows.front();
  using K = host::Input::Kind;
  switch (in.kind) {
    case K::PointerMove: w.pointer_move(in.x, in.y); break;
    case K::PointerPress: w.pointer_press(in.x, in.y, in.button); break;
    case K::PointerRelease: w.pointer_release(in.x, in.y, in.button); break;
    case K::PointerLeave: w.pointer_leave(); break;
    case K::Wheel: w.wheel(in.x, in.y, in.wheel); break;
    case K::Key: {
      // A true result means the window used the key. Escape closes the window only when the window
      // did not use it and no Shift, Ctrl or Alt is held; other modifier bits are ignored.
      if (w.key(in.key, in.modifiers)) break;
      const unsigned mods = in.modifiers & (host::kShift | host::kCtrl | host::kAlt);
      if (in.key == host::Key::Escape && mods == 0 && w.window_template().escape_closes) request_close(w.id());
      break;
    }
    case K::CloseRequest: request_close(w.id()); break;
    case K::Expose: w.invalidate_all(); break;
    case K::Quit: break;
  }
}

}  // namespace

void pump_once(host::Micros deadline) {
  tick_due_timers();
  paint_windows();
  // For example, with a deadline of kForever and a timer due at 5000, the wait ends by 5000 so
  // that the tick is not late.
  const host::Micros wake = std::min(deadline, next_timer_due());
  if (auto in = the_host().wait_input(wake)) handle_input(*in);
}

void run_message_loop() {
  State& s = state();
  // With no window loaded, nothing could ever post a quit, so the loop is not entered.
  if (s.windows.empty()) return;
  s.loop_running = true;
  while (!s.quit_posted) pump_once(host::kForever);
  s.loop_running = false;
}

void pause_pumping_messages(int ms) {
  if (ms <= 0) return;
  host::Host& host = the_host();
  // For example, ms = 250 gives a deadline of now + 250000 µs. A posted quit also ends the pause
  // early.
  const host::Micros deadline = host.now() + static_cast<host::Micros>(ms) * 1000;
  while (host.now() < deadline && !state().quit_posted) pump_once(deadline);
}

}  // namespace rt
