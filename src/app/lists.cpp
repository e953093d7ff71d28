/*
 * Fills the three lists when the window is created and keeps the 1-based pick of each in a global
 * that the cast button reads. fill_lists zeroes the picks before adding items, so a cast made
 * before any pick prompts instead of counting.
 */
#include "app/lists.h"

#include <span>
#include <string_view>

#include "app/controls.h"
#include "app/texts.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace app {

std::int32_t month_index = 0;
std::int32_t day_index = 0;
std::int32_t period_index = 0;

namespace {

void add_items(rt::ControlId list, std::span<const std::string_view> items) {
  for (std::string_view item : items) {
    rt::call_library_command(kit::kLibraryName, kit::kAddItemCommand,
                             {rt::ControlRef{kDivinationWindow, list}, rt::TextArg{item}, rt::Omitted{}, rt::Omitted{},
                              rt::Omitted{}});
  }
}

// Reads the combo's selection and keeps its low 32 bits, which the globals store as the pick.
std::int32_t selection_of(rt::ControlId list) {
  return rt::get_control_property(kDivinationWindow, list, kit::kComboSelection, -1).low32();
}

}  // namespace

void on_divination_window_open() { fill_lists(); }

void fill_lists() {
  month_index = 0;
  day_index = 0;
  period_index = 0;
  add_items(kMonthList, kMonthNames);
  add_items(kDayList, kDayNames);
  add_items(kPeriodList, kPeriodNames);
}

void on_month_list_pick() { month_index = selection_of(kMonthList); }
void on_day_list_pick() { day_index = selection_of(kDayList); }
void on_period_list_pick() { period_index = selection_of(kPeriodList); }

}  // namespace app
