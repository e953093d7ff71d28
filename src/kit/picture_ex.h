#pragma once
// PictureEx: a box that shows a PNG picture at an opacity, at its natural size, stretched,
// or shrunk to fit. Not interactive: the pointer passes through to what lies beneath.

#include "kit/skin.h"
#include "runtime/control.h"

namespace kit {

class PictureEx : public rt::Control {
 public:
  PictureEx(rt::Window& window, const rt::ControlTemplate& t) : Control(window, t) {}

  rt::Value get_property(int number, int index) override;
  void set_property(int number, int index, const rt::Value& value) override;
  void paint(host::Painter& painter) override;
  // The picture, hidden or not, decoded and scaled to the size it is drawn at.
  void prepare(host::Painter& painter) override;
  bool hit(int, int) const override { return false; }
  // In a shaped window the box keeps the shape of the picture it has when the window opens.
  host::Rect solid_area() const override { return picture_.has_bytes() ? rect() : host::Rect{}; }
  std::span<const std::uint8_t> solid_picture() const override { return picture_.value().picture_bytes(); }

 private:
  // Whether anything of the picture can show now.
  bool shows() const { return visible() && picture_.has_bytes() && skin::clamp_opacity(opacity_) > 0; }
  // Where the image is drawn, by the display mode.
  host::Rect picture_rect(const host::Image& image) const;

  std::int64_t mode_ = 0;
  skin::Picture picture_;
  // Opacity is a signed 32-bit property, as the program holds it: a write keeps the low 32 bits
  // of the integer (a 32-bit caller passes its number with the high half 0, so -5 stays -5) and
  // holds anything above kMaxOpacity at that; a read gives back what is kept. So 275 reads back
  // 275, and a caller that adds a step to what it read cannot leave the 32-bit range.
  static constexpr std::int32_t kMaxOpacity = 1 << 30;
  std::int32_t opacity_ = 255;
};

}  // namespace kit
