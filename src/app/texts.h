#pragma once
// Every text the program shows, as GBK bytes (without the terminating NUL).

#include <array>
#include <string_view>

namespace app {

// The six verses, in palace order: two lines joined by CR LF.
extern const std::array<std::string_view, 6> kVerses;

// The items of the three lists, in list order.
extern const std::array<std::string_view, 12> kMonthNames;
extern const std::array<std::string_view, 31> kDayNames;
extern const std::array<std::string_view, 12> kPeriodNames;

// Shown in the label when a click comes before all three picks.
extern const std::string_view kPromptText;

// The window's texts at start.
extern const std::string_view kIntroductionText;
extern const std::string_view kCastButtonCaption;
extern const std::string_view kMonthListText;
extern const std::string_view kDayListText;
extern const std::string_view kPeriodListText;

}  // namespace app
