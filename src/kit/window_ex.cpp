/*
 * Draws a window skin: the background artwork and up to three title buttons, lined up leftward
 * from the top-right corner, each with a normal, hover and pressed picture. hover_ and pressed_
 * hold a button number or -1, and the pointer handlers redraw only the buttons whose state
 * changes. A left press on close followed by a release still over close asks the runtime to close
 * the window. prepare readies the pictures of the shown buttons at the size they are drawn.
 * Property 10 is an array of twelve pictures, and an index outside it ends the program.
 */
#include "kit/window_ex.h"

#include <string>

#include "kit/kit.h"
#include "runtime/runtime.h"
#include "runtime/window.h"

namespace kit {

namespace {

// The valid range 0 to 11 covers four buttons with three states each.
void check_button_index(int index) {
  if (index < 0 || index > 11) {
    rt::fatal_error(std::nullopt, "WindowEx title-button pictures (property 10) take an array index 0 to 11, not " +
                                      std::to_string(index));
  }
}

}  // namespace

// The whole window in its own coordinates, from the origin.
host::Rect WindowEx::whole() const { return {0, 0, window().width(), window().height()}; }

host::Rect WindowEx::button_rect(TitleButton button) const {
  // Close is anchored to the right edge: in a window 400 wide its x is 400 - kCloseRight -
  // kButtonSize.
  const host::Rect close{window().width() - kCloseRight - kButtonSize, kCloseTop, kButtonSize, kButtonSize};
  switch (button) {
    case kClose:
      return close;
    case kMaximise:
    case kRestore:  // the window is never maximised: restore takes maximise's place when shown
      if (!min_max_shown_) return {};
      // Each further button sits kButtonSize + 2 to the left of the one before, leaving a 2-pixel
      // gap; when min_max_shown_ is false these buttons get an empty rect.
      return {close.x - kButtonSize - 2, close.y, kButtonSize, kButtonSize};
    case kMinimise:
      if (!min_max_shown_) return {};
      return {close.x - 2 * (kButtonSize + 2), close.y, kButtonSize, kButtonSize};
  }
  return {};
}

host::Rect WindowEx::solid_area() const {
  host::Rect area;
  // kRestore is left out because its rect is maximise's.
  for (TitleButton b : {kClose, kMaximise, kMinimise}) area = host::united(area, button_rect(b));
  return area;
}

int WindowEx::button_at(int x, int y) const {
  if (!visible()) return -1;
  for (TitleButton b : {kClose, kMaximise, kMinimise}) {
    // The button rects do not overlap, so at most one matches; a hidden skin reports no button at
    // all.
    if (button_rect(b).contains(x, y)) return b;
  }
  return -1;
}

// While visible, the skin takes the pointer anywhere in the window, not only over its buttons.
bool WindowEx::hit(int x, int y) const { return visible() && whole().contains(x, y); }

rt::Value WindowEx::get_property(int number, int index) {
  switch (number) {
    case kSkinBackground:
      return background_.value();
    case kSkinOpacity:
      return rt::Value(opacity_);
    case kSkinTitleButtons:
      // The index is checked before the array access so that the access stays within the twelve
      // pictures.
      check_button_index(index);
      return title_pictures_[static_cast<std::size_t>(index)].value();
    case kSkinMinMaxShown:
      return rt::Value(min_max_shown_);
    default:
      return Control::get_property(number, index);
  }
}

void WindowEx::set_property(int number, int index, const rt::Value& value) {
  switch (number) {
    // A change draws the whole window again: the skin's paint area.
    case kSkinBackground: assign(number, value, background_); return;
    case kSkinOpacity: {
      // Drawn again only when the opacity as drawn changes.
      const int drawn_before = skin::clamp_opacity(opacity_);
      // Assigned without a redraw so that a change that clamps to the same drawn value, such as
      // 300 becoming 400, costs no repaint.
      assign(number, value, opacity_, Redraw::No);
      if (skin::clamp_opacity(opacity_) != drawn_before) invalidate();
      return;
    }
    case kSkinTitleButtons:
      check_button_index(index);
      // Each index is one button state: by the layout given in kit.h, index 11 is close, pressed.
      assign(number, value, title_pictures_[static_cast<std::size_t>(index)]);
      return;
    case kSkinMinMaxShown: assign(number, value, min_max_shown_); return;
    default:
      Control::set_property(number, index, value);
  }
}

void WindowEx::paint(host::Painter& painter) {
  // The opacity is clamped once and applied to the artwork and to every button picture.
  const int opacity = skin::clamp_opacity(opacity_);
  if (const host::Image* art = background_.image(painter)) {
    painter.draw_image(*art, {0, 0, art->width(), art->height()}, opacity);
  }
  for (TitleButton b : {kMinimise, kMaximise, kClose}) {
    const host::Rect r = button_rect(b);
    if (r.empty()) continue;
    int state = kNormal;
    // The pressed picture shows only while the pointer is over the pressed button; pressed but
    // moved away shows normal, and hovered without a press shows hover.
    if (hover_ == b) state = pressed_ == b ? kPressed : kHover;
    skin::Picture& picture = title_pictures_[static_cast<std::size_t>(b * 3 + state)];
    if (const host::Image* image = picture.image(painter)) {
      painter.draw_image(*image, r, opacity);
    } else if (b == kClose) {
      // Without pictures the close button is a small cross on a dark disc.
      painter.fill_rounded(r, r.w / 2, state == kNormal ? skin::kBoxGround : skin::kRowHighlight);
      // The cross spans a = 5 pixels each way from the centre, about 10 by 10, and t offsets each
      // bar's edges to either side of its centre line.
      const float cx = r.x + r.w / 2.0f, cy = r.y + r.h / 2.0f, a = 5.0f, t = 1.0f;
      // A bar from (x0, y0) to (x1, y1) at right angles to (nx, ny), as two triangles.
      auto bar = [&](float x0, float y0, float x1, float y1, float nx, float ny) {
        painter.fill_triangle(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, skin::kArrow);
        painter.fill_triangle(x0 + nx, y0 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny, skin::kArrow);
      };
      // The first bar runs top-left to bottom-right, offset along (t, -t), which is at right
      // angles to it; the second mirrors it.
      bar(cx - a, cy - a, cx + a, cy + a, t, -t);
      bar(cx + a, cy - a, cx - a, cy + a, t, t);
    }
  }
}

void WindowEx::prepare(host::Painter& painter) {
  for (TitleButton b : {kMinimise, kMaximise, kClose}) {
    const host::Rect r = button_rect(b);
    if (r.empty()) continue;
    // All three states are readied so that hovering and pressing find their pictures already
    // decoded and scaled.
    for (int state : {kNormal, kHover, kPressed}) {
      if (const host::Image* image = title_pictures_[static_cast<std::size_t>(b * 3 + state)].image(painter)) {
        painter.prepare_image(*image, r.w, r.h);
      }
    }
  }
}

void WindowEx::set_hover(int button) {
  if (button == hover_) return;
  // Only the buttons that lose and gain hover are redrawn; -1 is skipped.
  for (int b : {hover_, button}) {
    if (b >= 0) invalidate(button_rect(static_cast<TitleButton>(b)));
  }
  hover_ = button;
}

void WindowEx::pointer_leave() { set_hover(-1); }

void WindowEx::pointer_move(int x, int y) { set_hover(button_at(x, y)); }

void WindowEx::pointer_press(int x, int y, int button) {
  set_hover(button_at(x, y));
  // A press away from every button, or with any button other than the left, changes only the
  // hover.
  if (button != 1 || hover_ < 0) return;
  pressed_ = hover_;
  invalidate(button_rect(static_cast<TitleButton>(pressed_)));
}

void WindowEx::pointer_release(int x, int y, int button) {
  if (button != 1 || pressed_ < 0) return;
  // The pressed button is copied before pressed_ is cleared, so its rect can still be redrawn
  // without the pressed look.
  const int pressed = pressed_;
  pressed_ = -1;
  invalidate(button_rect(static_cast<TitleButton>(pressed)));
  set_hover(button_at(x, y));
  // Close happens only when the release is over close too; pressing close and releasing elsewhere
  // cancels it.
  if (pressed == kClose && hover_ == kClose) rt::request_close(window().id());
  // Minimise and maximise have no road to the host yet: they only show their states.
}

void WindowEx::grab_lost() {
  // A lost grab clears the press and redraws that button; hover stays as it was, and nothing
  // closes.
  if (pressed_ >= 0) {
    invalidate(button_rect(static_cast<TitleButton>(pressed_)));
    pressed_ = -1;
  }
}

}  // namespace kit
