#pragma once
// The runtime's timer control (时钟): property 8 is the period in milliseconds; event 0
// ticks once per period while it runs.

#include <string_view>

#include "host/host.h"
#include "runtime/control.h"

namespace rt {

inline constexpr std::string_view kTimerType = "时钟";
inline constexpr int kTimerPeriod = 8;
inline constexpr int kTimerTick = 0;
// The longest period, in milliseconds (about 24.8 days, the range of a signed 32-bit count).
// A longer one is held at this: the beat's arithmetic in microseconds then stays far inside
// 64 bits, whatever the caller wrote.
inline constexpr std::int64_t kTimerMaxPeriod = 2'147'483'647;

class Timer : public Control {
 public:
  Timer(Window& window, const ControlTemplate& t);
  ~Timer() override;

  Value get_property(int number, int index) override;
  void set_property(int number, int index, const Value& value) override;
  bool hit(int, int) const override { return false; }
  host::Rect solid_area() const override { return {}; }

  bool running() const { return period_ > 0; }
  // When the next tick is due (host::kForever while stopped).
  host::Micros next_due() const;
  // Raises the tick if it is due. Ticks that were missed while the program was busy
  // come as one; the next stays on the timer's beat (start + k * period).
  void tick_if_due(host::Micros now);

 private:
  std::int64_t period_ = 0;  // milliseconds, 0 .. kTimerMaxPeriod
  host::Micros start_ = 0;
  std::int64_t ticks_ = 0;  // beats passed since the start
};

}  // namespace rt
