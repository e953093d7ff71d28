// The started libraries: starting and stopping them, the control types and commands they
// bring, and the runtime's own special-functions library with its pause command.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "runtime/runtime.h"
#include "runtime/state.h"
#include "runtime/timer.h"

namespace rt {
namespace {

class SpecialFunctions : public Library {
 public:
  std::string_view name() const override { return kSpecialFunctions; }
  // Nothing for any other command, so call_library_command reports that the library has no such
  // command.
  std::optional<Value> call(std::string_view command, std::span<const Arg> args) override {
    if (command != kPauseCommand) return std::nullopt;
    if (args.empty() || !std::holds_alternative<std::int64_t>(args[0])) {
      fatal_error(std::nullopt, std::string(kPauseCommand) + " takes one integer, the milliseconds");
    }
    const std::int64_t ms = std::get<std::int64_t>(args[0]);
    // Clamped before narrowing to int: 5000000000 becomes 2147483647, and -20 becomes -1.
    pause_pumping_messages(static_cast<int>(std::clamp<std::int64_t>(ms, -1, 0x7fffffff)));
    return Value(0);
  }
};

}  // namespace

Library& special_functions_library() {
  static SpecialFunctions library;
  return library;
}

// The special-functions library comes first, then the application's libraries in their order. A
// library already started is skipped by pointer, so listing one twice, or a second call, starts it
// only once. It joins the list only after start() returns.
void start_libraries() {
  State& s = state();
  std::vector<Library*> wanted{&special_functions_library()};
  wanted.insert(wanted.end(), s.app.libraries.begin(), s.app.libraries.end());
  for (Library* lib : wanted) {
    if (std::find(s.libraries.begin(), s.libraries.end(), lib) != s.libraries.end()) continue;
    lib->start();
    s.libraries.push_back(lib);
  }
}

// The list is emptied before any stop(), so a fatal error inside a stop, whose end_run calls this
// again, finds nothing to stop twice. Libraries stop in the reverse of their starting order.
void stop_libraries() {
  auto libraries = std::exchange(state().libraries, {});
  for (auto it = libraries.rbegin(); it != libraries.rend(); ++it) (*it)->stop();
}

// The timer type is served here before any library is asked. Otherwise the first library, in
// starting order, that builds the type wins.
std::unique_ptr<Control> create_control(Window& window, const ControlTemplate& t) {
  if (t.type == kTimerType) return std::make_unique<Timer>(window, t);
  for (Library* lib : state().libraries) {
    if (auto c = lib->create_control(t.type, window, t)) return c;
  }
  fatal_error(std::nullopt, "no started library has the control type " + t.type + " of " + t.name);
}

// Only the first started library with the name is asked. If it lacks the command, that is fatal at
// once.
Value call_library_command(std::string_view library, std::string_view command, std::span<const Arg> args) {
  for (Library* lib : state().libraries) {
    if (lib->name() != library) continue;
    if (auto result = lib->call(command, args)) return *result;
    fatal_error(std::nullopt, "the library " + std::string(library) + " has no command " + std::string(command));
  }
  fatal_error(std::nullopt, "the library " + std::string(library) + " is not started");
}

}  // namespace rt
