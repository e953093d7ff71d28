#pragma once
// What the controls need to draw: images at an opacity, text, fills and a clip.
// Coordinates are window pixels, origin at the window's top-left corner.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

namespace host {

// Rectangle arithmetic meets any int: edges are worked out in 64 bits, and an edge or size
// beyond the range of int is held at its end (a rectangle never wraps round).
inline int saturated(std::int64_t v) {
  return v > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
         : v < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                               : static_cast<int>(v);
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(int px, int py) const { return px >= x && py >= y && px < right64() && py < bottom64(); }
  int right() const { return saturated(right64()); }
  int bottom() const { return saturated(bottom64()); }
  std::int64_t right64() const { return std::int64_t{x} + w; }
  std::int64_t bottom64() const { return std::int64_t{y} + h; }
  bool operator==(const Rect&) const = default;
};

// The smallest rectangle that holds both (an empty one adds nothing).
inline Rect united(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = a.x < b.x ? a.x : b.x, y = a.y < b.y ? a.y : b.y;
  const std::int64_t r = a.right64() > b.right64() ? a.right64() : b.right64();
  const std::int64_t btm = a.bottom64() > b.bottom64() ? a.bottom64() : b.bottom64();
  return {x, y, saturated(r - x), saturated(btm - y)};
}

// The overlap of the two (empty when they do not meet).
inline Rect intersected(const Rect& a, const Rect& b) {
  const int x = a.x > b.x ? a.x : b.x, y = a.y > b.y ? a.y : b.y;
  const std::int64_t r = a.right64() < b.right64() ? a.right64() : b.right64();
  const std::int64_t btm = a.bottom64() < b.bottom64() ? a.bottom64() : b.bottom64();
  if (r <= x || btm <= y) return {};
  return {x, y, saturated(r - x), saturated(btm - y)};
}

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A decoded picture, owned by the painter that decoded it.
class Image {
 public:
  virtual ~Image() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

// The largest picture decoded, each way: the program's largest is 650 by 891. The size is read
// from the PNG's header before anything is decoded, so a larger picture costs nothing, and a
// decoded one at most 64 MiB.
inline constexpr int kMaxPictureSide = 4096;

// The most of one string that is measured and drawn: over a thousand characters, more than a
// line of any window shows, and a bound on what a string can cost.
inline constexpr std::size_t kMaxTextBytes = 4096;

// The two type faces of the program: a plain sans face (黑体 role) and a serif face (宋体 role).
enum class Face { Hei, Song };

class Painter {
 public:
  virtual ~Painter() = default;

  // Decodes PNG bytes; nullptr when the bytes are empty, hold no PNG image (other formats
  // included), or the picture is wider or higher than kMaxPictureSide.
  virtual std::shared_ptr<const Image> decode_png(std::span<const std::uint8_t> png) = 0;

  // All drawing is clipped to this rectangle until the next call.
  virtual void set_clip(const Rect& clip) = 0;
  virtual Rect clip() const = 0;

  // Paints the window's ground (what lies under all artwork) over the rectangle.
  virtual void clear(const Rect& area) = 0;
  // Whether that ground lets the desktop show through (a window that the desktop composites
  // per pixel): the controls that stand on transparent artwork then need a ground of their own.
  virtual bool ground_is_see_through() const { return false; }
  // Blends a colour over the rectangle.
  virtual void fill(const Rect& area, Color color) = 0;
  // Blends a rounded rectangle; radius in pixels.
  virtual void fill_rounded(const Rect& area, int radius, Color color) = 0;
  // Blends a triangle (for arrows and ticks).
  virtual void fill_triangle(float x0, float y0, float x1, float y1, float x2, float y2, Color color) = 0;

  // Draws the whole image scaled to dst, smoothly, at opacity 0..255 (values outside are clamped).
  virtual void draw_image(const Image& image, const Rect& dst, int opacity) = 0;
  // Makes the image ready to be drawn at w by h, so that the frame that first shows it costs
  // no more than any other (for a picture that shows only later).
  virtual void prepare_image(const Image& image, int w, int h) = 0;

  // Text is UTF-8. size_px is the font's pixel size; y is the top of the line box. A string
  // is measured and drawn as its first kMaxTextBytes bytes (whole characters), and only what
  // meets the clip is rendered.
  virtual int text_width(Face face, int size_px, std::string_view utf8) = 0;
  virtual int line_height(Face face, int size_px) = 0;
  virtual void draw_text(Face face, int size_px, std::string_view utf8, int x, int y, Color color) = 0;
};

}  // namespace host
