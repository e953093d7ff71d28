// The application's start and end: run_application, start_runtime, the exit routine, the end
// of the program and fatal errors. Every road out of the program ends in run_application.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "runtime/runtime.h"
#include "runtime/state.h"

namespace rt {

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
  if (s.ending) throw ProgramEnd{-1};
  s.ending = true;
  s.delivering = false;
  s.exit_routine = nullptr;
  std::string text = "运行时出错!";
  if (code) text += "\n错误代码：" + std::to_string(*code);
  if (!message.empty()) text += "\n错误信息：" + std::string(message);
  std::fprintf(stderr, "错误\n%s\n", text.c_str());
  std::fflush(stderr);
  if (s.app.host != nullptr) {
    s.app.host->error_box("错误", text);
    end_run();  // the exit routine is forgotten already
  }
  throw ProgramEnd{-1};
}

int run_application(const Application& app) {
  state() = State{};
  state().app = app;
  int code = 0;
  try {
    if (app.host == nullptr || app.entry == nullptr) fatal_error(std::nullopt, "no host or no entry routine");
    app.entry();
    // The entry routine returned: the application's own exit path, with the quit code.
    end_run();
    code = state().quit_code;
  } catch (const ProgramEnd& end) {
    code = end.code;
  }
  state() = State{};
  return code;
}

}  // namespace rt
