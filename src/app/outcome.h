#pragma once
// The outcome of a count on screen, and the fade-in of the ring behind it.

#include <cstdint>

namespace app {

// The opacity the ring gains on every tick of the fade timer.
inline constexpr double kFadeStep = 25.0;

// Marks palace n, shows its outcome picture and verse (n in 1..6 only), then starts
// the fade: the ring at opacity 0, shown, the timer at 100 ms.
void show_outcome(std::int32_t n);

// The fade timer, tick: the ring's opacity up by kFadeStep; the timer stops at 255 or more.
void on_fade_timer_tick();

}  // namespace app
