#pragma once
// The month, day and period lists: filled when the window opens; each pick remembered.

#include <cstdint>

namespace app {

// The 1-based position picked in each list; 0 while that list has had no pick.
extern std::int32_t month_index;
extern std::int32_t day_index;
extern std::int32_t period_index;

// The window, created.
void on_divination_window_open();
// Sets the three indices to 0 and adds the 12 months, 31 days and 12 periods.
void fill_lists();

// The month, day and period lists: item picked.
void on_month_list_pick();
void on_day_list_pick();
void on_period_list_pick();

}  // namespace app
