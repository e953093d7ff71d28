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
  rt::Value caption_;
};

}  // namespace kit
