#pragma once
// What the kit's controls share: the colours of the fiery skin, pictures decoded once,
// GBK texts for drawing, and a clip that is put back when the scope ends.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/painter.h"
#include "runtime/value.h"

namespace kit::skin {

// Dark red-brown grounds, orange borders, light warm text.
inline constexpr host::Color kBoxGround{52, 18, 10, 255};
inline constexpr host::Color kBoxGroundHover{72, 27, 14, 255};
inline constexpr host::Color kBorder{214, 104, 34, 255};
inline constexpr host::Color kBorderActive{255, 170, 64, 255};
inline constexpr host::Color kText{250, 230, 204, 255};
inline constexpr host::Color kTextDim{208, 172, 140, 255};
inline constexpr host::Color kTextChosen{255, 204, 96, 255};
inline constexpr host::Color kShadow{20, 6, 2, 200};
inline constexpr host::Color kArrow{240, 142, 52, 255};
inline constexpr host::Color kListGround{40, 14, 8, 250};
inline constexpr host::Color kRowHighlight{150, 56, 20, 255};
inline constexpr host::Color kScrollTrack{72, 30, 18, 255};
inline constexpr host::Color kScrollThumb{204, 92, 36, 255};
inline constexpr host::Color kScrollThumbActive{240, 132, 52, 255};
// The panel of the label and the button where the desktop shows through the window's ground:
// smoked glass that keeps the light text readable over a light desktop as over a dark one.
// It is a bordered box like the lists', its border glowing faintly through the smoke.
inline constexpr host::Color kPanel{28, 10, 6, 214};
inline constexpr host::Color kPanelBorder{214, 104, 34, 150};
inline constexpr int kPanelRadius = 8;

// Opacity as drawn: values outside 0..255 are clamped.
inline int clamp_opacity(std::int64_t v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v); }

// A GBK Text value as UTF-8.
std::string utf8_of(const rt::Value& text);
// UTF-8 split at CR LF (a lone LF or CR breaks too).
std::vector<std::string> split_lines(std::string_view utf8);
// The byte length of the UTF-8 sequence that starts with this byte (1 for stray bytes).
std::size_t utf8_length(unsigned char lead);

// A Picture value with its image, decoded the first time it is drawn and kept until the
// value changes (or another painter asks).
class Picture {
 public:
  // Keeps the value; false when it holds the same bytes as before.
  bool set(const rt::Value& value);
  const rt::Value& value() const { return value_; }
  bool has_bytes() const { return !value_.picture_bytes().empty(); }
  // nullptr while the bytes are empty or hold no image.
  const host::Image* image(host::Painter& painter);

 private:
  rt::Value value_ = rt::Value::picture({});
  std::shared_ptr<const host::Image> image_;
  host::Painter* decoded_by_ = nullptr;
};

// Narrows the painter's clip to the area for the life of the scope.
class ClipScope {
 public:
  ClipScope(host::Painter& painter, const host::Rect& area) : painter_(painter), saved_(painter.clip()) {
    painter_.set_clip(host::intersected(saved_, area));
  }
  ~ClipScope() { painter_.set_clip(saved_); }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  host::Painter& painter_;
  host::Rect saved_;
};

// A rounded box with a one-pixel border.
void bordered_box(host::Painter& painter, const host::Rect& r, int radius, host::Color border, host::Color ground);
// The panel under a control that stands where the artwork may be transparent, drawn only
// on a see-through ground: on the window's own dark ground the control needs none.
void panel(host::Painter& painter, const host::Rect& r);
// Text with a soft dark shadow one pixel down and right.
void shadowed_text(host::Painter& painter, host::Face face, int size, std::string_view utf8, int x, int y,
                   host::Color color);

}  // namespace kit::skin
