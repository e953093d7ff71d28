// The application's start and end: run_application, start_runtime, the exit routine, the end
// of the program, fatal errors and a lost display. Every road out of the program but the
// last ends in run_application.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "runtime/runtime.h"
#include "runtime/state.h"

namespace rt {
namespace {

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

}  // namespace

State& state() {
  static State s;
  return s;
}

host::Host& the_host() {
  host::Host* h = state().app.host;
  if (h == nullptr) {
    std::fputs("runtime used outside run_application\n", stderr);
    std::abort();
  }
  return *h;
}

host::Host& current_host() { return the_host(); }

void end_run() {
  State& s = state();
  s.ending = true;
  s.delivering = false;
  release_all_windows();
  if (auto routine = std::exchange(s.exit_routine, nullptr)) routine();
  stop_libraries();
}

void start_runtime() {
  State& s = state();
  s.templates = s.app.read_templates ? s.app.read_templates() : nullptr;
  if (s.templates == nullptr) fatal_error(std::nullopt, "the window templates cannot be read");
  start_libraries();
}

void register_exit_routine(std::function<void()> routine) { state().exit_routine = std::move(routine); }

void end_program(int exit_code) {
  if (!state().ending) end_run();
  throw ProgramEnd{exit_code};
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
