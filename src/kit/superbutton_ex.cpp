/*
 * A picture button. Its properties hold the caption, the picture and the size the picture is drawn
 * at. paint lays down the panel, then a press or hover tint, then the centred picture, then the
 * caption along the bottom. The pointer handlers track hover, press and the pointer's last place
 * within the button. A release raises click only after a left press and only when it lands inside,
 * and grab_lost drops a press without a click.
 */
#include "kit/superbutton_ex.h"

#include <algorithm>

#include "kit/kit.h"

namespace kit {

SuperbuttonEx::SuperbuttonEx(rt::Window& window, const rt::ControlTemplate& t)
    : Control(window, t), caption_(rt::Value::text("")) {}

rt::Value SuperbuttonEx::get_property(int number, int index) {
  switch (number) {
    case kButtonCaption:
      return caption_;
    case kButtonPicture:
      return picture_.value();
    case kButtonPictureWidth:
      return rt::Value(picture_w_);
    case kButtonPictureHeight:
      return rt::Value(picture_h_);
    default:
      return Control::get_property(number, index);
  }
}

void SuperbuttonEx::set_property(int number, int index, const rt::Value& value) {
  switch (number) {
    case kButtonCaption:
      // The caption is converted only when assign reports a change, so paint reuses caption_utf8_
      // on every draw.
      if (assign(number, value, caption_)) caption_utf8_ = skin::utf8_of(caption_);
      return;
    case kButtonPicture: assign(number, value, picture_); return;
    case kButtonPictureWidth: assign(number, value, picture_w_); return;
    case kButtonPictureHeight: assign(number, value, picture_h_); return;
    default:
      Control::set_property(number, index, value);
  }
}

void SuperbuttonEx::paint(host::Painter& painter) {
  const host::Rect box = rect();
  // The clip is set first so that the panel, tint, picture and caption all stay within the box.
  skin::ClipScope clip(painter, box);
  skin::panel(painter, box);
  // The button looks sunk only while it is pressed and the pointer is still over it; dragging off
  // shows it raised, matching the release there giving no click.
  const bool sunk = pressed_ && hover_;
  if (sunk) {
    painter.fill_rounded(box, 10, {24, 8, 4, 90});
  } else if (hover_ && !disabled()) {
    painter.fill_rounded(box, 10, {255, 140, 50, 28});
  }

  if (const host::Image* image = picture_.image(painter)) {
    const int w = drawn_size(picture_w_, image->width());
    const int h = drawn_size(picture_h_, image->height());
    const int shift = sunk ? 1 : 0;
    // Centred in the box: a 48-pixel picture in a 100-pixel box starts 26 pixels in, plus one when
    // sunk. A disabled button draws it at opacity 128 of 255.
    painter.draw_image(*image, {box.x + (box.w - w) / 2 + shift, box.y + (box.h - h) / 2 + shift, w, h},
                       disabled() ? 128 : 255);
  }

  if (!caption_.text_bytes().empty()) {
    const std::string& text = caption_utf8_;
    const int tw = painter.text_width(host::Face::Song, kCaptionSize, text);
    const int th = painter.line_height(host::Face::Song, kCaptionSize);
    const host::Color colour = disabled() ? skin::kTextDim : hover_ ? skin::kTextChosen : skin::kBorderActive;
    const int shift = sunk ? 1 : 0;
    // The caption is centred across the box, with its line box ending 3 pixels above the bottom
    // edge.
    skin::shadowed_text(painter, host::Face::Song, kCaptionSize, text, box.x + (box.w - tw) / 2 + shift,
                        box.bottom() - th - 3 + shift, colour);
  }
}

int SuperbuttonEx::drawn_size(std::int64_t wanted, int own) {
  // A width or height of 0 or less gives the picture's own size; a larger one is capped at
  // host::kMaxPictureSide.
  if (wanted <= 0) return own;
  return static_cast<int>(std::min<std::int64_t>(wanted, host::kMaxPictureSide));
}

void SuperbuttonEx::pointer_enter(int x, int y) {
  // Places are kept relative to the button's top-left, which is what the enter and leave events
  // report.
  last_x_ = x - rect().x;
  last_y_ = y - rect().y;
  hover_ = true;
  invalidate();
  raise_event(kButtonEnter, {last_x_, last_y_});
}

void SuperbuttonEx::pointer_leave() {
  hover_ = false;
  invalidate();
  // Leave reports the last place seen by enter, move or press, since the leave notification itself
  // has none.
  raise_event(kButtonLeave, {last_x_, last_y_});
}

void SuperbuttonEx::pointer_move(int x, int y) {
  last_x_ = x - rect().x;
  last_y_ = y - rect().y;
}

void SuperbuttonEx::pointer_press(int x, int y, int button) {
  // Any button updates the pointer's place, but only the left button (1) on an enabled button
  // starts a press.
  pointer_move(x, y);
  if (button != 1 || disabled()) return;
  pressed_ = true;
  invalidate();
}

void SuperbuttonEx::pointer_release(int x, int y, int button) {
  if (button != 1 || !pressed_) return;
  pressed_ = false;
  invalidate();
  // The release must land inside the box, with the button still visible and enabled, for the click
  // to be raised.
  if (rect().contains(x, y) && visible() && !disabled()) raise_event(kButtonClick);
}

void SuperbuttonEx::grab_lost() {
  // Clears the press without raising a click, so a lost grab never counts as a click.
  if (pressed_) {
    pressed_ = false;
    invalidate();
  }
}

}  // namespace kit
