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
                             {rt::ControlRef{启动窗口, list}, rt::TextArg{item}, rt::Omitted{}, rt::Omitted{},
                              rt::Omitted{}});
  }
}

std::int32_t selection_of(rt::ControlId list) {
  return rt::get_control_property(启动窗口, list, kit::kComboSelection, -1).low32();
}

}  // namespace

void on_divination_window_open() { fill_lists(); }

void fill_lists() {
  month_index = 0;
  day_index = 0;
  period_index = 0;
  add_items(组合框EX1, MONTH_NAMES);
  add_items(组合框EX2, DAY_NAMES);
  add_items(组合框EX3, PERIOD_NAMES);
}

void on_month_list_pick() { month_index = selection_of(组合框EX1); }
void on_day_list_pick() { day_index = selection_of(组合框EX2); }
void on_period_list_pick() { period_index = selection_of(组合框EX3); }

}  // namespace app
