#pragma once
// The six palaces: the box each is shown in, its outcome picture and its verse; the
// pictures of the palace boxes; the flash of one palace.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/value.h"

namespace app {

// A PNG built into the program, by its asset's name. The empty picture (no name, no
// bytes) clears a picture box.
struct Picture {
  std::string_view asset;
  std::span<const std::uint8_t> bytes() const;
  rt::Value value() const { return rt::Value::picture(bytes()); }
};

extern const Picture kHighlightPicture;  // a step of the count rests on the palace
extern const Picture kSelectedPicture;   // the palace is the outcome of the last count
extern const Picture kEmptyPicture;      // no picture
extern const std::array<Picture, 6> kOutcomePictures;  // in palace order

struct Palace {
  rt::ControlId box;
  const Picture* outcome_picture;  // its entry of kOutcomePictures
  const std::string_view* verse;   // its entry of kVerses
};

// Row n - 1 is palace n, in counting order: 大安, 留连, 速喜, 赤口, 小吉, 空亡.
extern const std::array<Palace, 6> kPalaces;

// Shows the highlight in palace n's box for 150 ms, then empties the box.
// Any n outside 1..6 does nothing.
void flash_palace(std::int32_t n);

}  // namespace app
