#include "runtime/control.h"

#include <string>

#include "runtime/runtime.h"
#include "runtime/window.h"

namespace rt {

Control::Control(Window& window, const ControlTemplate& t)
    : window_(window), id_(t.id), name_(t.name), type_(t.type), rect_{t.left, t.top, t.width, t.height} {}

Value Control::get_property(int number, int /*index*/) {
  switch (number) {
    case kPropLeft: return rect_.x;
    case kPropTop: return rect_.y;
    case kPropWidth: return rect_.w;
    case kPropHeight: return rect_.h;
    case kPropTag: return Value::text(tag_);
    case kPropVisible: return visible_;
    case kPropDisabled: return disabled_;
    case kPropMousePointer: return mouse_pointer_;
    default: unknown_property(number);
  }
}

void Control::set_property(int number, int /*index*/, const Value& value) {
  if (number == kPropTag) {
    if (!value.is_text()) wrong_kind(number, value, "text");
    tag_ = std::string(value.text_bytes());
    return;
  }
  if (number < kPropLeft || number > kPropMousePointer) unknown_property(number);
  if (!value.is_integer()) wrong_kind(number, value, "integer");
  const auto v = value.integer();
  const auto as_int = static_cast<int>(v);
  switch (number) {
    case kPropLeft:
    case kPropTop:
    case kPropWidth:
    case kPropHeight: {
      host::Rect r = rect_;
      if (number == kPropLeft) r.x = as_int;
      if (number == kPropTop) r.y = as_int;
      if (number == kPropWidth) r.w = as_int < 0 ? 0 : as_int;
      if (number == kPropHeight) r.h = as_int < 0 ? 0 : as_int;
      if (r == rect_) return;
      invalidate();
      rect_ = r;
      invalidate();
      return;
    }
    case kPropVisible:
      if (visible_ == (v != 0)) return;
      visible_ = v != 0;
      invalidate();
      return;
    case kPropDisabled:
      if (disabled_ == (v != 0)) return;
      disabled_ = v != 0;
      invalidate();
      return;
    case kPropMousePointer: mouse_pointer_ = v; return;
    default: unknown_property(number);
  }
}

void Control::paint(host::Painter&) {}

bool Control::hit(int x, int y) const { return rect_.contains(x, y); }

void Control::raise_event(int event, std::initializer_list<std::int64_t> args) {
  dispatch_control_event(window_.id(), id_, event, std::span<const std::int64_t>(args.begin(), args.size()));
}

void Control::invalidate() { window_.invalidate(paint_area()); }

void Control::invalidate(const host::Rect& area) { window_.invalidate(area); }

void Control::wrong_kind(int number, const Value& value, const char* expected) const {
  fatal_error(std::nullopt, "property " + std::to_string(number) + " of " + name_ + " (" + type_ + ") takes " +
                                expected + ", not " + kind_name(value.kind()));
}

void Control::unknown_property(int number) const {
  fatal_error(std::nullopt, name_ + " (" + type_ + ") has no property " + std::to_string(number));
}

}  // namespace rt
