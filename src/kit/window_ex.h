#pragma once
// WindowEx: the window's skin. It paints the background artwork over the whole window at its
// own size, lends the artwork's alpha to the window's shape, lets a press anywhere drag the
// window, and shows title buttons at the artwork's top right: the close button always, the
// minimise and maximise buttons only when switched on. A click on the close button asks the
// window to close.

#include <array>

#include "kit/skin.h"
#include "runtime/control.h"

namespace kit {

class WindowEx : public rt::Control {
 public:
  WindowEx(rt::Window& window, const rt::ControlTemplate& t) : Control(window, t) {}

  rt::Value get_property(int number, int index) override;
  void set_property(int number, int index, const rt::Value& value) override;
  void paint(host::Painter& painter) override;
  // The shown title buttons' pictures in every state, so that the first hover is not late.
  void prepare(host::Painter& painter) override;

  bool hit(int x, int y) const override;
  bool drags_window(int x, int y) const override { return button_at(x, y) < 0; }
  std::span<const std::uint8_t> window_shape() const override { return background_.value().picture_bytes(); }
  // The title buttons, which may lie where the artwork is transparent.
  host::Rect solid_area() const override;

  void pointer_enter(int x, int y) override { pointer_move(x, y); }
  void pointer_leave() override;
  void pointer_move(int x, int y) override;
  void pointer_press(int x, int y, int button) override;
  void pointer_release(int x, int y, int button) override;
  void grab_lost() override;

  enum TitleButton { kMinimise = 0, kMaximise = 1, kRestore = 2, kClose = 3 };
  enum ButtonState { kNormal = 0, kHover = 1, kPressed = 2 };
  static constexpr int kButtonSize = 30;
  // The close button's place: inside the artwork's top right, clear of the flames.
  static constexpr int kCloseRight = 16;  // from the window's right edge
  static constexpr int kCloseTop = 16;

  // Where a shown title button lies (empty when it is not shown).
  host::Rect button_rect(TitleButton button) const;

 private:
  // The shown title button at the point, or -1.
  int button_at(int x, int y) const;
  void set_hover(int button);
  host::Rect whole() const;
  host::Rect paint_area() const override { return whole(); }

  skin::Picture background_;
  std::int64_t opacity_ = 255;
  std::array<skin::Picture, 12> title_pictures_;
  bool min_max_shown_ = false;
  int hover_ = -1;    // the title button under the pointer
  int pressed_ = -1;  // the title button pressed
};

}  // namespace kit
