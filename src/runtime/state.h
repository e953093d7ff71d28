#pragma once
// What the runtime's operations share while a program runs. Private to the runtime's library:
// its users see runtime.h.
//
// The operations of runtime.h, by concern:
//   lifecycle.cpp       the application's start and end: run_application, start_runtime, the
//                       exit routine, the end of the program, fatal errors, a lost display
//   loaded_windows.cpp  the loaded windows: loading one from its template, closing, releasing
//   message_loop.cpp    the message loop and the pause: due ticks, drawing, input to the window
//   libraries.cpp       the started libraries: their control types and commands, and the
//                       runtime's own special-functions library
//   properties.cpp      control properties read and written, and the write observer
//   events.cpp          event delivery to the handlers bound in the templates

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "runtime/library.h"
#include "runtime/runtime.h"
#include "runtime/window.h"

namespace rt {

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

// The one program the process runs.
State& state();
// The running program's host; aborts outside run_application.
host::Host& the_host();

// --- lifecycle.cpp ---
// Steps shared by the end of the program and the application's exit path.
void end_run();

// --- loaded_windows.cpp ---
std::string id_text(WindowId w);
std::string id_text(ControlId c);
Window* find_window(WindowId id);
// The window, or a fatal error when it is not loaded.
Window& loaded_window(WindowId id);
// The control, or a fatal error when its window is not loaded or has no such control.
Control& loaded_control(WindowId window, ControlId control);
// Takes every window off the screen and out of reach; their memory is kept until the end.
void release_all_windows();

// --- message_loop.cpp ---
// One turn of the loop: due ticks, drawing, then waiting for input until the deadline.
void pump_once(host::Micros deadline);

// --- libraries.cpp ---
// Starts the runtime's own library, then the application's, each once, in that order.
void start_libraries();
// Stops the started libraries, the last started first.
void stop_libraries();
// Builds a control through the started libraries (the timer is the runtime's own).
std::unique_ptr<Control> create_control(Window& window, const ControlTemplate& t);

}  // namespace rt
