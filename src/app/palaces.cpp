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
    {图片框EX1, &OUTCOME_PICTURES[0], &VERSES[0]},  // 大安, lower row, left
    {图片框EX2, &OUTCOME_PICTURES[1], &VERSES[1]},  // 留连, upper row, left
    {图片框EX3, &OUTCOME_PICTURES[2], &VERSES[2]},  // 速喜, upper row, middle
    {图片框EX4, &OUTCOME_PICTURES[3], &VERSES[3]},  // 赤口, upper row, right
    {图片框EX5, &OUTCOME_PICTURES[4], &VERSES[4]},  // 小吉, lower row, right
    {图片框EX6, &OUTCOME_PICTURES[5], &VERSES[5]},  // 空亡, lower row, middle
}};

void flash_palace(std::int32_t n) {
  if (n < 1 || n > 6) return;
  const rt::ControlId box = PALACES[n - 1].box;
  rt::set_control_property(启动窗口, box, kit::kPicture, -1, HIGHLIGHT_PICTURE.value());
  pause_pumping_messages(150);
  rt::set_control_property(启动窗口, box, kit::kPicture, -1, EMPTY_PICTURE.value());
}

}  // namespace app
