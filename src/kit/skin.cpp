/*
 * Helpers shared by the kit's controls: GBK-to-UTF-8 conversion, line splitting, UTF-8 lead-byte
 * lengths, a picture cache that decodes once per painter, and the drawing of bordered boxes,
 * panels and shadowed text.
 */
#include "kit/skin.h"

#include <algorithm>

#include "runtime/gbk.h"

namespace kit::skin {

std::string utf8_of(const rt::Value& text) { return rt::gbk_to_utf8(text.text_bytes()); }

std::vector<std::string> split_lines(std::string_view utf8) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one break, so "a\r\nb" gives "a","b", while "a\n\rb" gives "a","","b".
      if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  // The last line is always pushed, so empty input gives one empty line and a trailing break
  // leaves an empty last line.
  lines.push_back(std::move(line));
  return lines;
}

std::size_t utf8_length(unsigned char lead) {
  // Bytes 0xF8 to 0xFF and continuation bytes count as 1, so a stray byte moves a scan forward by
  // one.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool Picture::set(const rt::Value& value) {
  const auto old_bytes = value_.picture_bytes();
  const auto new_bytes = value.picture_bytes();
  // With equal bytes the old decoded image is kept, so rewriting the same picture does not decode
  // it again.
  if (std::ranges::equal(old_bytes, new_bytes)) return false;
  value_ = value;
  image_.reset();
  decoded_by_ = nullptr;
  return true;
}

const host::Image* Picture::image(host::Painter& painter) {
  // A failed decode is kept as null too, and is not retried until the value or the painter
  // changes.
  if (decoded_by_ != &painter) {
    image_ = has_bytes() ? painter.decode_png(value_.picture_bytes()) : nullptr;
    decoded_by_ = &painter;
  }
  return image_.get();
}

void bordered_box(host::Painter& painter, const host::Rect& r, int radius, host::Color border, host::Color ground) {
  painter.fill_rounded(r, radius, border);
  // The ground is inset one pixel on each side with a radius one smaller, never below 0, which
  // leaves the border as a one-pixel ring.
  painter.fill_rounded({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, std::max(0, radius - 1), ground);
}

void panel(host::Painter& painter, const host::Rect& r) {
  if (painter.ground_is_see_through()) bordered_box(painter, r, kPanelRadius, kPanelBorder, kPanel);
}

void shadowed_text(host::Painter& painter, host::Face face, int size, std::string_view utf8, int x, int y,
                   host::Color color) {
  // The shadow is drawn first so that the text covers it.
  painter.draw_text(face, size, utf8, x + 1, y + 1, kShadow);
  painter.draw_text(face, size, utf8, x, y, color);
}

}  // namespace kit::skin
