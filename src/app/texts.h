#pragma once
// Every text the program shows, as GBK bytes (without the terminating NUL).

#include <array>
#include <string_view>

namespace app {

// The six verses, in palace order: two lines joined by CR LF.
extern const std::array<std::string_view, 6> VERSES;

// The items of the three lists, in list order.
extern const std::array<std::string_view, 12> MONTH_NAMES;
extern const std::array<std::string_view, 31> DAY_NAMES;
extern const std::array<std::string_view, 12> PERIOD_NAMES;

// Shown in the label when a click comes before all three picks.
extern const std::string_view PROMPT_TEXT;

// The window's texts at start.
extern const std::string_view INTRODUCTION_TEXT;
extern const std::string_view CAST_BUTTON_CAPTION;
extern const std::string_view MONTH_LIST_TEXT;
extern const std::string_view DAY_LIST_TEXT;
extern const std::string_view PERIOD_LIST_TEXT;

}  // namespace app
