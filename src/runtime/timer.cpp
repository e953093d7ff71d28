#include "runtime/timer.h"

#include <algorithm>

#include "runtime/runtime.h"
#include "runtime/window.h"

namespace rt {

Timer::Timer(Window& window, const ControlTemplate& t) : Control(window, t) { window.add_timer(this); }

Timer::~Timer() { window().remove_timer(this); }

Value Timer::get_property(int number, int index) {
  if (number == kTimerPeriod) return period_;
  return Control::get_property(number, index);
}

void Timer::set_property(int number, int index, const Value& value) {
  if (number != kTimerPeriod) return Control::set_property(number, index, value);
  // A negative period counts as 0, a longer one than kTimerMaxPeriod as that; a read gives
  // back the period the timer runs at.
  const std::int64_t period =
      std::clamp<std::int64_t>(checked(number, value, Value::Kind::Integer).integer(), 0, kTimerMaxPeriod);
  if (period == period_) return;  // the same period: a running timer keeps its beat
  period_ = period;
  ticks_ = 0;
  start_ = current_host().now();
}

host::Micros Timer::next_due() const {
  if (period_ <= 0) return host::kForever;
  return start_ + (ticks_ + 1) * period_ * 1000;
}

void Timer::tick_if_due(host::Micros now) {
  if (period_ <= 0 || now < next_due()) return;
  ticks_ = (now - start_) / (period_ * 1000);
  raise_event(kTimerTick);
}

}  // namespace rt
