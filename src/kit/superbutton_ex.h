#pragma once
// SuperbuttonEx: a picture button. The picture is drawn at a set size centred in the button,
// the caption sits at the bottom; a faint glow shows the pointer over it and the picture
// sinks a pixel while it is pressed. Events: click (0), pointer entered (2) and left (3),
// the last two with the pointer's place within the button. Where the window's ground is
// see-through, the button stands on a smoked panel of its own.

#include <string>

#include "kit/skin.h"
#include "runtime/control.h"

namespace kit {

class SuperbuttonEx : public rt::Control {
 public:
  SuperbuttonEx(rt::Window& window, const rt::ControlTemplate& t);

  rt::Value get_property(int number, int index) override;
  void set_property(int number, int index, const rt::Value& value) override;
  void paint(host::Painter& painter) override;

  void pointer_enter(int x, int y) override;
  void pointer_leave() override;
  void pointer_move(int x, int y) override;
  void pointer_press(int x, int y, int button) override;
  void pointer_release(int x, int y, int button) override;
  void grab_lost() override;

  static constexpr int kCaptionSize = 16;

 private:
  // The size the picture is drawn at, from properties 10 and 11: 0 or less is the picture's
  // own size, and more than host::kMaxPictureSide draws at that (a read still gives back what
  // was written). So nothing drawn for the button is larger than the largest picture decoded.
  static int drawn_size(std::int64_t wanted, int own);

  rt::Value caption_;
  std::string caption_utf8_;  // the caption as drawn, converted once
  skin::Picture picture_;
  std::int64_t picture_w_ = 0, picture_h_ = 0;  // as written
  bool hover_ = false;
  bool pressed_ = false;
  int last_x_ = 0, last_y_ = 0;  // the pointer's last place within the button
};

}  // namespace kit
