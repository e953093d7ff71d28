#pragma once
// The ids of the program's window and of its fifteen controls.

#include "runtime/timer.h"
#include "runtime/value.h"

namespace app {

inline constexpr rt::WindowId 启动窗口{1};

inline constexpr rt::ControlId 窗口EX1{1};
inline constexpr rt::ControlId 图片框EX1{2};
inline constexpr rt::ControlId 图片框EX2{3};
inline constexpr rt::ControlId 图片框EX3{4};
inline constexpr rt::ControlId 图片框EX4{5};
inline constexpr rt::ControlId 图片框EX5{6};
inline constexpr rt::ControlId 图片框EX6{7};
inline constexpr rt::ControlId 图片框EX7{8};
inline constexpr rt::ControlId 图片框EX8{9};
inline constexpr rt::ControlId 时钟1{10};
inline constexpr rt::ControlId 超级按钮EX1{11};
inline constexpr rt::ControlId 标签EX1{12};
inline constexpr rt::ControlId 组合框EX1{13};
inline constexpr rt::ControlId 组合框EX2{14};
inline constexpr rt::ControlId 组合框EX3{15};

// The timer's period in milliseconds (0 stops it) and its tick.
using rt::kTimerPeriod;
using rt::kTimerTick;

}  // namespace app
