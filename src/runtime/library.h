#pragma once
// A library that the program uses: it may bring control types and commands.

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/control.h"
#include "runtime/value.h"

namespace rt {

class Library {
 public:
  virtual ~Library() = default;
  virtual std::string_view name() const = 0;

  // Called by start_runtime, and when the program ends.
  virtual void start() {}
  virtual void stop() {}

  // Builds a control of one of the library's types; nullptr for a type it does not have.
  virtual std::unique_ptr<Control> create_control(std::string_view, Window&, const ControlTemplate&) {
    return nullptr;
  }

  // Runs a command; nothing for a command the library does not have.
  virtual std::optional<Value> call(std::string_view, std::span<const Arg>) { return std::nullopt; }
};

// The special-functions library of the runtime: the command "pause" (one integer, milliseconds).
Library& special_functions_library();
inline constexpr std::string_view kSpecialFunctions = "特殊功能库";
inline constexpr std::string_view kPauseCommand = "延时";

}  // namespace rt
