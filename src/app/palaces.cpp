/*
 * Holds the pictures and the six palaces, in the order the count walks them, and the flash of one
 * step. Each palace is tied by index to its outcome picture and verse, so kPalaces[n-1] serves
 * palace n.
 */
#include "app/palaces.h"

#include "app/controls.h"
#include "app/pause.h"
#include "app/texts.h"
#include "assets/assets.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace app {

// An empty asset name yields an empty span without an asset lookup.
std::span<const std::uint8_t> Picture::bytes() const {
  if (asset.empty()) return {};
  return assets::get(asset);
}

extern const Picture kHighlightPicture{"highlight.png"};
extern const Picture kSelectedPicture{"selected.png"};
extern const Picture kEmptyPicture{};
extern const std::array<Picture, 6> kOutcomePictures = {{
    {"outcome_1.png"}, {"outcome_2.png"}, {"outcome_3.png"},
    {"outcome_4.png"}, {"outcome_5.png"}, {"outcome_6.png"},
}};

extern const std::array<Palace, 6> kPalaces = {{
    {kDaAnBox, &kOutcomePictures[0], &kVerses[0]},
    {kLiuLianBox, &kOutcomePictures[1], &kVerses[1]},
    {kSuXiBox, &kOutcomePictures[2], &kVerses[2]},
    {kChiKouBox, &kOutcomePictures[3], &kVerses[3]},
    {kXiaoJiBox, &kOutcomePictures[4], &kVerses[4]},
    {kKongWangBox, &kOutcomePictures[5], &kVerses[5]},
}};

// An n outside 1..6 does nothing. Otherwise the box shows the highlight through a 150 ms pumped
// pause, during which input is still handled, and is then emptied.
void flash_palace(std::int32_t n) {
  if (n < 1 || n > 6) return;
  const rt::ControlId box = kPalaces[n - 1].box;
  rt::set_control_property(kDivinationWindow, box, kit::kPicture, -1, kHighlightPicture.value());
  pause_pumping_messages(150);
  rt::set_control_property(kDivinationWindow, box, kit::kPicture, -1, kEmptyPicture.value());
}

}  // namespace app
