#pragma once
// The program's window and its fifteen controls, named in code by the part each plays.
// The window template (window_template.cpp) still gives every control the name the window
// was designed with; this table maps each role to that designer's name.

#include "runtime/timer.h"
#include "runtime/value.h"

namespace app {

                                                     // designer     role
inline constexpr rt::WindowId kDivinationWindow{1};  // 启动窗口     the program's one window

inline constexpr rt::ControlId kSkin{1};             // 窗口EX1      the skin: artwork, window shape, close button
inline constexpr rt::ControlId kDaAnBox{2};          // 图片框EX1    palace 1, 大安: lower row, left
inline constexpr rt::ControlId kLiuLianBox{3};       // 图片框EX2    palace 2, 留连: upper row, left
inline constexpr rt::ControlId kSuXiBox{4};          // 图片框EX3    palace 3, 速喜: upper row, middle
inline constexpr rt::ControlId kChiKouBox{5};        // 图片框EX4    palace 4, 赤口: upper row, right
inline constexpr rt::ControlId kXiaoJiBox{6};        // 图片框EX5    palace 5, 小吉: lower row, right
inline constexpr rt::ControlId kKongWangBox{7};      // 图片框EX6    palace 6, 空亡: lower row, middle
inline constexpr rt::ControlId kRing{8};             // 图片框EX7    the ring that fades in behind the outcome
inline constexpr rt::ControlId kOutcomeBox{9};       // 图片框EX8    the outcome's picture
inline constexpr rt::ControlId kFadeTimer{10};       // 时钟1        raises the ring's opacity while it fades in
inline constexpr rt::ControlId kCastButton{11};      // 超级按钮EX1  the hand: a click casts the lot
inline constexpr rt::ControlId kVerseLabel{12};      // 标签EX1      the introduction, the prompt, the verse
inline constexpr rt::ControlId kMonthList{13};       // 组合框EX1    the twelve months
inline constexpr rt::ControlId kDayList{14};         // 组合框EX2    the thirty-one days
inline constexpr rt::ControlId kPeriodList{15};      // 组合框EX3    the twelve two-hour periods

// The timer's period in milliseconds (0 stops it) and its tick.
using rt::kTimerPeriod;
using rt::kTimerTick;

}  // namespace app
