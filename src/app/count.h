#pragma once
// The count: the walk around the six palaces from a month, a day and a period.

#include <cstdint>
#include <string_view>

namespace app {

// Empties the label.
inline constexpr std::string_view kEmptyText{};

// Clears what an earlier count left: the six palace boxes, the ring, the label, the
// outcome box. The fade timer is left alone.
void reset_display();

// Counts the month from palace 1, the day on from the month's palace and the period on
// from the day's palace, flashing every step, and shows the palace reached last.
void cast_lot(std::int32_t month, std::int32_t day, std::int32_t period);

}  // namespace app
