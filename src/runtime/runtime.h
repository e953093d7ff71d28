#pragma once
// The core runtime: start-up, windows from templates, the message loop, control
// properties, library commands, event delivery, the pause, the end of the program
// and fatal errors.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "runtime/library.h"
#include "runtime/value.h"
#include "runtime/window_template.h"

namespace rt {

// --- The operations the program calls ---

// Reads the templates and starts the libraries; a fatal error if the templates cannot be read.
void start_runtime();
// Keeps the routine that the end of the program calls once (a later one replaces it).
void register_exit_routine(std::function<void()> routine);
// Builds the window and its controls, raises its created event, shows it.
void load_window(WindowId window);
// Dispatches input, timer ticks and drawing until a quit message comes.
void run_message_loop();
// Ends the program: suspends events, releases the window, calls the exit routine once,
// stops the libraries, and leaves with the exit code. Does not return.
[[noreturn]] void end_program(int exit_code);

Value get_control_property(WindowId window, ControlId control, int property, int index = -1);
void set_control_property(WindowId window, ControlId control, int property, int index, const Value& value);

Value call_library_command(std::string_view library, std::string_view command, std::span<const Arg> args);
inline Value call_library_command(std::string_view library, std::string_view command,
                                  std::initializer_list<Arg> args) {
  return call_library_command(library, command, std::span<const Arg>(args.begin(), args.size()));
}

// Calls the handler bound to the control's event at once, if any and if events are delivered.
// The window itself is addressed with the control id kWindowSelf.
inline constexpr ControlId kWindowSelf{0};
void dispatch_control_event(WindowId window, ControlId control, int event, std::span<const std::int64_t> args = {});

// The control, for a library's commands; nullptr when no loaded window has it.
Control* find_control(WindowId window, ControlId control);

// Sends the window a close request, as its close button and the Escape key do.
void request_close(WindowId window);

// Processes pending input, due timers and drawing until ms have passed; returns at once for 0 or less.
void pause_pumping_messages(int ms);

// Reports an error in the runtime's error box and ends the program with -1, without the exit routine.
[[noreturn]] void fatal_error(std::optional<std::int64_t> code, std::string_view message);

// --- The application start: from process start to the entry routine and back ---

struct Application {
  host::Host* host = nullptr;
  // Reads the program's window templates; nullptr when they cannot be read.
  std::function<const TemplateSet*()> read_templates;
  // Libraries besides the runtime's own special-functions library.
  std::vector<Library*> libraries;
  std::function<int()> entry;
};

// Runs the program and gives the process's exit code. Every road out comes back here.
int run_application(const Application& app);

// --- For tests and measurements: every property write, as it happens ---
using WriteObserver = std::function<void(WindowId, ControlId, int property, const Value&)>;
void set_write_observer(WriteObserver observer);
// Draws the whole window afresh and presents it, as an expose does; nothing when the window
// is not loaded. What is shown before must equal what this shows.
void repaint_window(WindowId window);

// The host the running program uses (for the libraries).
host::Host& current_host();

}  // namespace rt
