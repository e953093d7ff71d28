#pragma once
// The cast button: the gate of the count, and the hand growing under the pointer.

#include <cstdint>

namespace app {

// How many counts may run one inside another; a click at this depth does nothing.
inline constexpr int kMaxNestedCounts = 16;

// The cast button, click: casts once a month, a day and a period are picked, else prompts.
void on_cast_button_click();
// The cast button, pointer entered and left: the picture at 100 by 100, and back at 90 by 90.
void on_cast_button_enter(std::int32_t, std::int32_t);
void on_cast_button_leave(std::int32_t, std::int32_t);

}  // namespace app
