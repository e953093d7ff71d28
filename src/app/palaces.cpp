#include "app/palaces.h"

#include "app/controls.h"
#include "app/pause.h"
#include "app/texts.h"
#include "assets/assets.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace app {

std::span<const std::uint8_t> Picture::bytes() const {
  if (asset.empty()) return {};
  return assets::get(asset);
}

extern const Picture HIGHLIGHT_PICTURE{"highlight.png"};
extern const Picture SELECTED_PICTURE{"selected.png"};
extern const Picture EMPTY_PICTURE{};
extern const std::array<Picture, 6> OUTCOME_PICTURES = {{
    {"outcome_1.png"}, {"outcome_2.png"}, {"outcome_3.png"},
    {"outcome_4.png"}, {"outcome_5.png"}, {"outcome_6.png"},
}};

extern const std::array<Palace, 6> PALACES = {{
    {kDaAnBox, &OUTCOME_PICTURES[0], &VERSES[0]},
    {kLiuLianBox, &OUTCOME_PICTURES[1], &VERSES[1]},
    {kSuXiBox, &OUTCOME_PICTURES[2], &VERSES[2]},
    {kChiKouBox, &OUTCOME_PICTURES[3], &VERSES[3]},
    {kXiaoJiBox, &OUTCOME_PICTURES[4], &VERSES[4]},
    {kKongWangBox, &OUTCOME_PICTURES[5], &VERSES[5]},
}};

void flash_palace(std::int32_t n) {
  if (n < 1 || n > 6) return;
  const rt::ControlId box = PALACES[n - 1].box;
  rt::set_control_property(kDivinationWindow, box, kit::kPicture, -1, HIGHLIGHT_PICTURE.value());
  pause_pumping_messages(150);
  rt::set_control_property(kDivinationWindow, box, kit::kPicture, -1, EMPTY_PICTURE.value());
}

}  // namespace app
