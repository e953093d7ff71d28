#pragma once
// The window template: the data from which load_window builds a window and its controls.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "runtime/value.h"

namespace rt {

// An event handler. Handlers that take no arguments ignore those they are given; handlers
// that take two get the event's first two as 32-bit integers (0 for any it does not carry).
// A handler may be a routine or a lambda that holds what it needs.
using Handler = std::function<void(std::span<const std::int64_t> args)>;
Handler handler(std::function<void()> fn);
Handler handler(std::function<void(std::int32_t, std::int32_t)> fn);

struct EventBinding {
  int event;
  Handler handler;
};

struct InitialProperty {
  int number;
  Value value;
  int index = -1;  // the array index, for a property that holds several values
};

struct ControlTemplate {
  ControlId id;
  std::string name;  // for messages, e.g. "图片框EX1"
  std::string type;  // a control type of a started library, e.g. "PictureEx", or the timer "时钟"
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<InitialProperty> properties;  // the type's own properties, applied in order
  std::vector<EventBinding> events;
};

// Window events: 0 created, 1 close asked, 2 will be destroyed.
inline constexpr int kWindowCreated = 0;
inline constexpr int kWindowCloseAsked = 1;
inline constexpr int kWindowDestroyed = 2;

struct WindowTemplate {
  WindowId id;
  std::string name;
  int width = 0, height = 0;
  bool escape_closes = false;
  std::span<const std::uint8_t> cursor_png;  // empty: the system's pointer
  int cursor_hot_x = 0, cursor_hot_y = 0;
  std::vector<ControlTemplate> controls;  // in stacking order: later ones lie on top
  std::vector<EventBinding> events;
};

struct TemplateSet {
  std::vector<WindowTemplate> windows;
};

}  // namespace rt
