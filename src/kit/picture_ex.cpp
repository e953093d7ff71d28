#include "kit/picture_ex.h"

#include <algorithm>

#include "kit/kit.h"

namespace kit {

rt::Value PictureEx::get_property(int number, int index) {
  switch (number) {
    case kPictureMode:
      return rt::Value(mode_);
    case kPicture:
      return picture_.value();
    case kPictureVisible:
      return Control::get_property(rt::kPropVisible, index);
    case kPictureOpacity:
      return rt::Value(opacity_);
    default:
      return Control::get_property(number, index);
  }
}

void PictureEx::set_property(int number, int index, const rt::Value& value) {
  switch (number) {
    // What is not shown is not drawn again.
    case kPictureMode: assign(number, value, mode_, shows() ? Redraw::Yes : Redraw::No); return;
    case kPicture: {
      const bool showed = shows();
      if (assign(number, value, picture_, Redraw::No) && (showed || shows())) invalidate();
      return;
    }
    // The shared visibility, under a number of the box's own (named so in messages).
    case kPictureVisible:
      return Control::set_property(rt::kPropVisible, index, checked(number, value, rt::Value::Kind::Integer));
    case kPictureOpacity: {
      // Drawn again only when the opacity as drawn changes.
      const int drawn_before = skin::clamp_opacity(opacity_);
      opacity_ = std::min(checked(number, value, rt::Value::Kind::Integer).low32(), kMaxOpacity);
      if (skin::clamp_opacity(opacity_) != drawn_before && visible() && picture_.has_bytes()) invalidate();
      return;
    }
    default:
      Control::set_property(number, index, value);
  }
}

void PictureEx::paint(host::Painter& painter) {
  if (!shows()) return;
  const host::Image* image = picture_.image(painter);
  if (image == nullptr) return;
  skin::ClipScope clip(painter, rect());
  painter.draw_image(*image, picture_rect(*image), skin::clamp_opacity(opacity_));
}

void PictureEx::prepare(host::Painter& painter) {
  if (!picture_.has_bytes()) return;
  if (const host::Image* image = picture_.image(painter)) {
    const host::Rect dst = picture_rect(*image);
    painter.prepare_image(*image, dst.w, dst.h);
  }
}

host::Rect PictureEx::picture_rect(const host::Image& image) const {
  const host::Rect box = rect();
  const int iw = image.width(), ih = image.height();
  host::Rect dst = box;
  if (mode_ == 0) {
    dst = {box.x, box.y, iw, ih};
  } else if (mode_ == 2) {
    // Shrink only, keeping proportions; a picture that fits keeps its size.
    double scale = 1.0;
    if (iw > box.w || ih > box.h) {
      scale = std::min(static_cast<double>(box.w) / iw, static_cast<double>(box.h) / ih);
    }
    const int w = std::max(1, static_cast<int>(iw * scale + 0.5));
    const int h = std::max(1, static_cast<int>(ih * scale + 0.5));
    dst = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  }
  // Any other mode stretches, as mode 1 does.
  return dst;
}

}  // namespace kit
