#include "app/outcome.h"

#include "app/controls.h"
#include "app/palaces.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// An opacity travels as a signed 32-bit integer in the low half of the value.
rt::Value opacity_value(std::int32_t v) {
  return rt::Value(static_cast<std::int64_t>(static_cast<std::uint32_t>(v)));
}

std::int32_t ring_opacity() {
  return rt::get_control_property(kDivinationWindow, kRing, kit::kPictureOpacity, -1).low32();
}

}  // namespace

void show_outcome(std::int32_t n) {
  if (n >= 1 && n <= 6) {
    const Palace& palace = kPalaces[n - 1];
    rt::set_control_property(kDivinationWindow, palace.box, kit::kPicture, -1, kSelectedPicture.value());
    rt::set_control_property(kDivinationWindow, kOutcomeBox, kit::kPicture, -1, palace.outcome_picture->value());
    rt::set_control_property(kDivinationWindow, kVerseLabel, kit::kLabelCaption, -1, rt::Value::text(*palace.verse));
  }
  // The opacity first, so that the ring never shows at the opacity it had before.
  rt::set_control_property(kDivinationWindow, kRing, kit::kPictureOpacity, -1, opacity_value(0));
  rt::set_control_property(kDivinationWindow, kRing, kit::kPictureVisible, -1, rt::Value(1));
  rt::set_control_property(kDivinationWindow, kFadeTimer, kTimerPeriod, -1, rt::Value(100));
}

void on_fade_timer_tick() {
  // The box keeps its opacity at 2^30 at most, so the raised value always fits in 32 bits.
  const std::int32_t v = ring_opacity();
  const double raised = static_cast<double>(v) + kFadeStep;
  rt::set_control_property(kDivinationWindow, kRing, kit::kPictureOpacity, -1,
                           opacity_value(static_cast<std::int32_t>(raised)));  // truncated toward zero
  if (ring_opacity() >= 255) {
    rt::set_control_property(kDivinationWindow, kFadeTimer, kTimerPeriod, -1, rt::Value(0));
  }
}

}  // namespace app
