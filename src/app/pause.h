#pragma once
// The special-functions library's pause, which keeps handling window messages.

#include <cstdint>

#include "runtime/library.h"
#include "runtime/runtime.h"

namespace app {

inline void pause_pumping_messages(std::int32_t ms) {
  rt::call_library_command(rt::kSpecialFunctions, rt::kPauseCommand, {rt::Arg{std::int64_t{ms}}});
}

}  // namespace app
