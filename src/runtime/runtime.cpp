#include "runtime/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "runtime/timer.h"
#include "runtime/window.h"

namespace rt {
namespace {

// Leaves the program: thrown by the end of the program and by fatal errors, caught only
// by run_application, so that every road out ends in the same place.
struct ProgramEnd {
  int code;
};

struct State {
  Application app;
  const TemplateSet* templates = nullptr;
  std::vector<Library*> libraries;  // started, in start order
  std::function<void()> exit_routine;
  std::vector<std::unique_ptr<Window>> windows;
  // Windows already released; freed once the program has ended, since a handler that
  // closed one may still be on the stack.
  std::vector<std::unique_ptr<Window>> released;
  bool delivering = false;
  bool loop_running = false;
  bool quit_posted = false;
  int quit_code = 0;
  bool ending = false;
  // The host has lost the display: nothing more may go to it, not even an error box.
  bool machine_lost = false;
};

State& state() {
  static State s;
  return s;
}

WriteObserver& observer() {
  static WriteObserver o;
  return o;
}

host::Host& the_host() {
  host::Host* h = state().app.host;
  if (h == nullptr) {
    std::fputs("runtime used outside run_application\n", stderr);
    std::abort();
  }
  return *h;
}

std::string id_text(WindowId w) { return std::to_string(static_cast<int>(w)); }
std::string id_text(ControlId c) { return std::to_string(static_cast<int>(c)); }

Window* find_window(WindowId id) {
  for (auto& w : state().windows) {
    if (w->id() == id) return w.get();
  }
  return nullptr;
}

Window& loaded_window(WindowId id) {
  Window* w = find_window(id);
  if (w == nullptr) fatal_error(std::nullopt, "window " + id_text(id) + " is not loaded");
  return *w;
}

Control& loaded_control(WindowId window, ControlId control) {
  Window& w = loaded_window(window);
  Control* c = w.find(control);
  if (c == nullptr) {
    fatal_error(std::nullopt, "window " + w.window_template().name + " has no control " + id_text(control));
  }
  return *c;
}

// Takes the window off the screen and out of reach; its memory is kept until the end.
void release_window(Window* window) {
  auto& windows = state().windows;
  auto it = std::find_if(windows.begin(), windows.end(), [&](auto& w) { return w.get() == window; });
  if (it == windows.end()) return;
  state().released.push_back(std::move(*it));
  windows.erase(it);
  the_host().close_window();
}

void release_all_windows() {
  while (!state().windows.empty()) release_window(state().windows.back().get());
}

void stop_libraries() {
  auto libraries = std::exchange(state().libraries, {});
  for (auto it = libraries.rbegin(); it != libraries.rend(); ++it) (*it)->stop();
}

// Steps shared by the end of the program and the application's exit path.
void end_run() {
  State& s = state();
  s.ending = true;
  s.delivering = false;
  release_all_windows();
  if (auto routine = std::exchange(s.exit_routine, nullptr)) routine();
  stop_libraries();
}

host::Micros next_timer_due() {
  host::Micros due = host::kForever;
  for (auto& w : state().windows) {
    for (Timer* t : w->timers()) due = std::min(due, t->next_due());
  }
  return due;
}

void tick_due_timers() {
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
    if (w == nullptr) continue;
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
  if (s.windows.empty() || !s.delivering) return;
  Window& w = *s.windows.front();
  using K = host::Input::Kind;
  switch (in.kind) {
    case K::PointerMove: w.pointer_move(in.x, in.y); break;
    case K::PointerPress: w.pointer_press(in.x, in.y, in.button); break;
    case K::PointerRelease: w.pointer_release(in.x, in.y, in.button); break;
    case K::PointerLeave: w.pointer_leave(); break;
    case K::Wheel: w.wheel(in.x, in.y, in.wheel); break;
    case K::Key: {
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

// Every fatal road reports the same way, first of all on stderr, which is there whatever
// has become of the display; the text is also the error box's.
std::string report_fatal(std::optional<std::int64_t> code, std::string_view message) {
  std::string text = "运行时出错!";
  if (code) text += "\n错误代码：" + std::to_string(*code);
  if (!message.empty()) text += "\n错误信息：" + std::string(message);
  std::fprintf(stderr, "错误\n%s\n", text.c_str());
  std::fflush(stderr);
  return text;
}

// The host's road when the display is lost. The host hears of it inside the system's own
// code (Xlib's handler for a broken connection), which is C that must not be unwound by
// ProgramEnd and which ends the process itself if the handler returns. So this road cannot
// come back to run_application: it takes the fatal road's steps that are still safe and
// ends the process here, with the same code. Safe means touching nothing of the display:
// the windows went with it, so they are dropped rather than closed through the host, and
// no box is shown. Event delivery stops, the exit routine is forgotten and the libraries
// hear of the end, as on any fatal road.
[[noreturn]] void machine_lost(std::string_view why) {
  State& s = state();
  s.machine_lost = true;
  s.delivering = false;
  s.exit_routine = nullptr;
  report_fatal(std::nullopt, why);
  for (auto& w : s.windows) s.released.push_back(std::move(w));
  s.windows.clear();
  s.ending = true;
  try {
    stop_libraries();
  } catch (const ProgramEnd&) {
    // A library failed to stop; fatal_error has reported it. The end goes on.
  }
  std::fflush(nullptr);
  // _Exit, not exit: the frames above are never returned to, and exit's handlers and static
  // destructors belong partly to SDL and the libraries under it, which may still reach for
  // the display.
  std::_Exit(-1);
}

// One turn of the loop: due ticks, drawing, then waiting for input until the deadline.
void pump_once(host::Micros deadline) {
  tick_due_timers();
  paint_windows();
  const host::Micros wake = std::min(deadline, next_timer_due());
  if (auto in = the_host().wait_input(wake)) handle_input(*in);
}

class SpecialFunctions : public Library {
 public:
  std::string_view name() const override { return kSpecialFunctions; }
  std::optional<Value> call(std::string_view command, std::span<const Arg> args) override {
    if (command != kPauseCommand) return std::nullopt;
    if (args.empty() || !std::holds_alternative<std::int64_t>(args[0])) {
      fatal_error(std::nullopt, std::string(kPauseCommand) + " takes one integer, the milliseconds");
    }
    const std::int64_t ms = std::get<std::int64_t>(args[0]);
    pause_pumping_messages(static_cast<int>(std::clamp<std::int64_t>(ms, -1, 0x7fffffff)));
    return Value(0);
  }
};

}  // namespace

Library& special_functions_library() {
  static SpecialFunctions library;
  return library;
}

std::unique_ptr<Control> create_control(Window& window, const ControlTemplate& t) {
  if (t.type == kTimerType) return std::make_unique<Timer>(window, t);
  for (Library* lib : state().libraries) {
    if (auto c = lib->create_control(t.type, window, t)) return c;
  }
  fatal_error(std::nullopt, "no started library has the control type " + t.type + " of " + t.name);
}

Handler handler(std::function<void()> fn) {
  return [fn = std::move(fn)](std::span<const std::int64_t>) { fn(); };
}

Handler handler(std::function<void(std::int32_t, std::int32_t)> fn) {
  return [fn = std::move(fn)](std::span<const std::int64_t> args) {
    const auto arg = [&](std::size_t i) { return i < args.size() ? static_cast<std::int32_t>(args[i]) : 0; };
    fn(arg(0), arg(1));
  };
}

host::Host& current_host() { return the_host(); }

void set_write_observer(WriteObserver o) { observer() = std::move(o); }

void repaint_window(WindowId id) {
  Window* w = find_window(id);
  if (w == nullptr) return;
  w->invalidate_all();
  w->paint(the_host());
}

void start_runtime() {
  State& s = state();
  s.templates = s.app.read_templates ? s.app.read_templates() : nullptr;
  if (s.templates == nullptr) fatal_error(std::nullopt, "the window templates cannot be read");
  std::vector<Library*> wanted{&special_functions_library()};
  wanted.insert(wanted.end(), s.app.libraries.begin(), s.app.libraries.end());
  for (Library* lib : wanted) {
    if (std::find(s.libraries.begin(), s.libraries.end(), lib) != s.libraries.end()) continue;
    lib->start();
    s.libraries.push_back(lib);
  }
}

void register_exit_routine(std::function<void()> routine) { state().exit_routine = std::move(routine); }

void load_window(WindowId id) {
  State& s = state();
  if (s.templates == nullptr) fatal_error(std::nullopt, "load_window before start_runtime");
  const WindowTemplate* t = nullptr;
  for (const WindowTemplate& w : s.templates->windows) {
    if (w.id == id) t = &w;
  }
  if (t == nullptr) fatal_error(std::nullopt, "there is no window " + id_text(id));
  if (find_window(id) != nullptr) fatal_error(std::nullopt, "window " + t->name + " is loaded already");
  if (t->width <= 0 || t->height <= 0) fatal_error(std::nullopt, "window " + t->name + " has no size");

  s.windows.push_back(std::make_unique<Window>(*t));
  Window& w = *s.windows.back();
  // Events raised while the controls are being built are not delivered.
  s.delivering = false;
  w.build();
  s.delivering = true;
  dispatch_control_event(id, kWindowSelf, kWindowCreated);
  if (find_window(id) == nullptr) return;  // the created handler closed it

  host::WindowSpec wanted;
  wanted.width = w.width();
  wanted.height = w.height();
  for (const auto& c : w.controls()) {
    if (auto shape = c->window_shape(); !shape.empty()) wanted.shape_png = shape;
    const host::Rect area = c->solid_area();
    if (area.empty()) continue;
    if (auto picture = c->solid_picture(); !picture.empty()) {
      wanted.solid_pictures.emplace_back(area, picture);
    } else {
      wanted.solid_areas.push_back(area);
    }
  }
  wanted.cursor_png = t->cursor_png;
  wanted.cursor_hot_x = t->cursor_hot_x;
  wanted.cursor_hot_y = t->cursor_hot_y;
  wanted.drags_window = [id](int x, int y) {
    Window* win = find_window(id);
    return win != nullptr && state().delivering && win->drags_window(x, y);
  };
  if (std::string why_not; !the_host().open_window(wanted, why_not)) {
    fatal_error(std::nullopt, "window " + t->name + " cannot be opened: " + why_not);
  }
  w.invalidate_all();
  w.paint(the_host());
  // The first frame is up: what shows only later is decoded and scaled now, rather than in
  // the frame that first shows it.
  w.prepare(the_host().painter());
}

void run_message_loop() {
  State& s = state();
  if (s.windows.empty()) return;
  s.loop_running = true;
  while (!s.quit_posted) pump_once(host::kForever);
  s.loop_running = false;
}

Control* find_control(WindowId window, ControlId control) {
  Window* w = find_window(window);
  return w != nullptr ? w->find(control) : nullptr;
}

void request_close(WindowId id) {
  State& s = state();
  Window* w = find_window(id);
  if (w == nullptr || !s.delivering) return;
  if (Control* grabbed = w->grabbed()) {
    w->release_grab(grabbed);
    grabbed->grab_lost();
  }
  // The close-asked event cannot refuse: its handler, if any, only hears of it.
  dispatch_control_event(id, kWindowSelf, kWindowCloseAsked);
  dispatch_control_event(id, kWindowSelf, kWindowDestroyed);
  if (find_window(id) == nullptr) return;
  release_window(w);
  if (s.windows.empty() && s.loop_running) {
    s.quit_posted = true;
    s.quit_code = 0;
  }
}

void end_program(int exit_code) {
  if (!state().ending) end_run();
  throw ProgramEnd{exit_code};
}

Value get_control_property(WindowId window, ControlId control, int property, int index) {
  return loaded_control(window, control).get_property(property, index);
}

void set_control_property(WindowId window, ControlId control, int property, int index, const Value& value) {
  loaded_control(window, control).set_property(property, index, value);
  if (observer()) observer()(window, control, property, value);
}

Value call_library_command(std::string_view library, std::string_view command, std::span<const Arg> args) {
  for (Library* lib : state().libraries) {
    if (lib->name() != library) continue;
    if (auto result = lib->call(command, args)) return *result;
    fatal_error(std::nullopt, "the library " + std::string(library) + " has no command " + std::string(command));
  }
  fatal_error(std::nullopt, "the library " + std::string(library) + " is not started");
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

void pause_pumping_messages(int ms) {
  if (ms <= 0) return;
  host::Host& host = the_host();
  const host::Micros deadline = host.now() + static_cast<host::Micros>(ms) * 1000;
  while (host.now() < deadline && !state().quit_posted) pump_once(deadline);
}

void fatal_error(std::optional<std::int64_t> code, std::string_view message) {
  State& s = state();
  // Also while the program ends (from the exit routine, a library's stop, or a second error
  // on a fatal road): reported like any other, and the end steps not yet taken are taken.
  s.delivering = false;
  s.exit_routine = nullptr;
  const std::string text = report_fatal(code, message);
  if (s.app.host != nullptr) {
    if (!s.machine_lost) s.app.host->error_box("错误", text);
    end_run();  // the exit routine is forgotten already; steps taken before are not repeated
  }
  throw ProgramEnd{-1};
}

int run_application(const Application& app) {
  state() = State{};
  state().app = app;
  int code = 0;
  try {
    if (app.host == nullptr || app.entry == nullptr) fatal_error(std::nullopt, "no host or no entry routine");
    app.host->set_lost_road(&machine_lost);
    if (const std::string why = app.host->start_error(); !why.empty()) {
      fatal_error(std::nullopt, "the host cannot start: " + why);
    }
    app.entry();
    // The entry routine returned: the application's own exit path, with the quit code.
    end_run();
    code = state().quit_code;
  } catch (const ProgramEnd& end) {
    code = end.code;
  }
  if (app.host != nullptr) app.host->set_lost_road(nullptr);
  state() = State{};
  return code;
}

}  // namespace rt
