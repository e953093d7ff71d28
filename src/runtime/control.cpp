/*
 * Serves the shared properties 0 to 7 and the steps every property write takes. get_property and
 * set_property switch on the number and hand any other to unknown_property, which ends the
 * program. A write passes through checked (a wrong kind is fatal), then replace (compare and
 * keep), then changed (invalidate when it changed and a redraw is asked). Writes to the four sides
 * go through set_rect instead, and raise_event passes the window's and the control's ids on to
 * event delivery.
 */
#include "runtime/control.h"

#include <algorithm>
#include <string>

#include "runtime/runtime.h"
#include "runtime/window.h"

namespace rt {
namespace {

// Keeps the value in the member; false when it holds that value already.
template <class T>
bool replace(T& member, const T& value) {
  // Compares with T's own ==, so for a Value member an equal value of the same kind counts as no
  // change and draws nothing again.
  if (member == value) return false;
  member = value;
  return true;
}

}  // namespace

Control::Control(Window& window, const ControlTemplate& t)
    : window_(window), id_(t.id), name_(t.name), type_(t.type), rect_{t.left, t.top, t.width, t.height} {}

// No return is needed after default, because unknown_property never returns.
Value Control::get_property(int number, int /*index*/) {
  switch (number) {
    case kPropLeft: return rect_.x;
    case kPropTop: return rect_.y;
    case kPropWidth: return rect_.w;
    case kPropHeight: return rect_.h;
    case kPropTag: return tag_;
    case kPropVisible: return visible_;
    case kPropDisabled: return disabled_;
    case kPropMousePointer: return mouse_pointer_;
    default: unknown_property(number);
  }
}

void Control::set_property(int number, int /*index*/, const Value& value) {
  switch (number) {
    // Left and top take any integer, even a negative one. Width and height are clamped at 0, so -5
    // is kept as 0. side() narrows the 64-bit integer to int.
    case kPropLeft: return set_rect({side(number, value), rect_.y, rect_.w, rect_.h});
    case kPropTop: return set_rect({rect_.x, side(number, value), rect_.w, rect_.h});
    case kPropWidth: return set_rect({rect_.x, rect_.y, std::max(side(number, value), 0), rect_.h});
    case kPropHeight: return set_rect({rect_.x, rect_.y, rect_.w, std::max(side(number, value), 0)});
    // Tag and mouse pointer are kept without drawing again, since neither changes what paint()
    // shows.
    case kPropTag: assign(number, value, tag_, Redraw::No); return;
    case kPropVisible: assign(number, value, visible_); return;
    case kPropDisabled: assign(number, value, disabled_); return;
    case kPropMousePointer: assign(number, value, mouse_pointer_, Redraw::No); return;
    default: unknown_property(number);
  }
}

int Control::side(int number, const Value& value) const {
  return static_cast<int>(checked(number, value, Value::Kind::Integer).integer());
}

// Invalidates twice: first the area before the change, then the area after it. A move from x=10 to
// x=50 thus draws again both where the control was and where it is. invalidate() asks
// paint_area(), which a type may override.
void Control::set_rect(const host::Rect& rect) {
  if (rect == rect_) return;
  invalidate();
  rect_ = rect;
  invalidate();
}

const Value& Control::checked(int number, const Value& value, Value::Kind kind) const {
  if (value.kind() != kind) {
    fatal_error(std::nullopt, "property " + std::to_string(number) + " of " + name_ + " (" + type_ + ") takes " +
                                  kind_name(kind) + ", not " + kind_name(value.kind()));
  }
  return value;
}

bool Control::assign(int number, const Value& value, std::int64_t& member, Redraw redraw) {
  return changed(replace(member, checked(number, value, Value::Kind::Integer).integer()), redraw);
}

bool Control::assign(int number, const Value& value, bool& member, Redraw redraw) {
  return changed(replace(member, checked(number, value, Value::Kind::Integer).integer() != 0), redraw);
}

// The kind wanted is the member's present kind, so the tag, which starts as text, takes only text.
bool Control::assign(int number, const Value& value, Value& member, Redraw redraw) {
  return changed(replace(member, checked(number, value, member.kind())), redraw);
}

bool Control::changed(bool changed, Redraw redraw) {
  if (changed && redraw == Redraw::Yes) invalidate();
  return changed;
}

void Control::paint(host::Painter&) {}

bool Control::hit(int x, int y) const { return rect_.contains(x, y); }

void Control::raise_event(int event, std::initializer_list<std::int64_t> args) {
  dispatch_control_event(window_.id(), id_, event, std::span<const std::int64_t>(args.begin(), args.size()));
}

void Control::invalidate() { window_.invalidate(paint_area()); }

void Control::invalidate(const host::Rect& area) { window_.invalidate(area); }

void Control::unknown_property(int number) const {
  fatal_error(std::nullopt, name_ + " (" + type_ + ") has no property " + std::to_string(number));
}

}  // namespace rt
