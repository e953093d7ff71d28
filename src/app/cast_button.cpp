/*
 * Gates the count and sizes the hand's picture under the pointer. A click with any of the three
 * picks still 0 writes the prompt to the label; otherwise a CountRunning guard holds
 * counts_running one higher for the whole of cast_lot, so a click taken during one of that count's
 * pauses starts a nested count.
 */
#include "app/cast_button.h"

#include "app/controls.h"
#include "app/count.h"
#include "app/lists.h"
#include "app/texts.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// Counts running now, one inside another (a click inside a count's pause starts one more).
int counts_running = 0;

struct CountRunning {
  CountRunning() { ++counts_running; }
  ~CountRunning() { --counts_running; }
  CountRunning(const CountRunning&) = delete;
  CountRunning& operator=(const CountRunning&) = delete;
};

void set_picture_size(std::int32_t size) {
  rt::set_control_property(kDivinationWindow, kCastButton, kit::kButtonPictureWidth, -1, rt::Value(size));
  rt::set_control_property(kDivinationWindow, kCastButton, kit::kButtonPictureHeight, -1, rt::Value(size));
}

}  // namespace

void on_cast_button_click() {
  if (month_index == 0 || day_index == 0 || period_index == 0) {
    rt::set_control_property(kDivinationWindow, kVerseLabel, kit::kLabelCaption, -1, rt::Value::text(kPromptText));
    return;
  }
  // At depth 16 further clicks are ignored, which bounds how deep the nesting can go.
  if (counts_running >= kMaxNestedCounts) return;
  const CountRunning running;
  cast_lot(month_index, day_index, period_index);
}

void on_cast_button_enter(std::int32_t, std::int32_t) { set_picture_size(100); }
void on_cast_button_leave(std::int32_t, std::int32_t) { set_picture_size(90); }

}  // namespace app
