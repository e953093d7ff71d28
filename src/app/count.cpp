#include "app/count.h"

#include "app/controls.h"
#include "app/outcome.h"
#include "app/palaces.h"
#include "app/pause.h"
#include "kit/kit.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// One step: on to the next palace around the ring, flash it, rest 50 ms.
void step(std::int32_t& position) {
  position += 1;
  if (position == 7) position = 1;
  flash_palace(position);
  pause_pumping_messages(50);
}

void phase(std::int32_t& position, std::int32_t steps) {
  for (std::int32_t i = 0; i < steps; ++i) step(position);
}

}  // namespace

void reset_display() {
  for (const Palace& palace : kPalaces) {
    rt::set_control_property(kDivinationWindow, palace.box, kit::kPicture, -1, kEmptyPicture.value());
  }
  rt::set_control_property(kDivinationWindow, kRing, kit::kPictureVisible, -1, rt::Value(0));
  rt::set_control_property(kDivinationWindow, kVerseLabel, kit::kLabelCaption, -1, rt::Value::text(kEmptyText));
  rt::set_control_property(kDivinationWindow, kOutcomeBox, kit::kPicture, -1, kEmptyPicture.value());
}

void cast_lot(std::int32_t month, std::int32_t day, std::int32_t period) {
  reset_display();
  std::int32_t position = 0;
  phase(position, month);
  // Back by one, so that the day's first step falls on the month's palace,
  position -= 1;
  phase(position, day);
  // and the period's first step on the day's palace.
  position -= 1;
  phase(position, period);
  show_outcome(position);
}

}  // namespace app
