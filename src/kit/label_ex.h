#pragma once
// LabelEx: lines of light warm text with a soft shadow, in the 黑体 face, left-aligned
// and centred as a block in the box. Lines too long for the box wrap between characters.
// Where the window's ground is see-through, the text stands on a smoked panel of its own.

#include <string>
#include <vector>

#include "runtime/control.h"

namespace kit {

class LabelEx : public rt::Control {
 public:
  LabelEx(rt::Window& window, const rt::ControlTemplate& t);

  rt::Value get_property(int number, int index) override;
  void set_property(int number, int index, const rt::Value& value) override;
  void paint(host::Painter& painter) override;
  bool hit(int, int) const override { return false; }

  static constexpr int kTextSize = 18;
  static constexpr int kPadding = 6;

 private:
  // The caption's lines as drawn: wrapped once for a box width and a painter, and only as many
  // as the box can show, then kept until the caption, the box or the painter changes.
  const std::vector<std::string>& lines(host::Painter& painter, const host::Rect& box, int line_h);

  rt::Value caption_;
  std::vector<std::string> lines_;
  bool lines_valid_ = false;
  const host::Painter* wrapped_by_ = nullptr;
  int wrapped_w_ = 0, wrapped_h_ = 0;
};

}  // namespace kit
