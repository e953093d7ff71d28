#include "kit/label_ex.h"

#include <algorithm>

#include "kit/kit.h"
#include "kit/skin.h"

namespace kit {

namespace {

// Breaks a line into parts no wider than the width, between characters, adding them to out
// until it holds max_lines. A part ends, too, where the painter stops drawing a string
// (host::kMaxTextBytes), so that characters without width cannot make it grow for ever.
void wrap(host::Painter& painter, const std::string& line, int width, std::size_t max_lines,
          std::vector<std::string>& out) {
  if (out.size() >= max_lines) return;
  if (line.size() <= host::kMaxTextBytes && painter.text_width(host::Face::Hei, LabelEx::kTextSize, line) <= width) {
    out.push_back(line);
    return;
  }
  std::string chunk;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t n = std::min(skin::utf8_length(static_cast<unsigned char>(line[i])), line.size() - i);
    std::string next = chunk + line.substr(i, n);
    if (!chunk.empty() && (next.size() > host::kMaxTextBytes ||
                           painter.text_width(host::Face::Hei, LabelEx::kTextSize, next) > width)) {
      out.push_back(std::move(chunk));
      if (out.size() >= max_lines) return;
      chunk = line.substr(i, n);
    } else {
      chunk = std::move(next);
    }
    i += n;
  }
  out.push_back(std::move(chunk));
}

}  // namespace

LabelEx::LabelEx(rt::Window& window, const rt::ControlTemplate& t) : Control(window, t), caption_(rt::Value::text("")) {}

rt::Value LabelEx::get_property(int number, int index) {
  if (number == kLabelCaption) return caption_;
  return Control::get_property(number, index);
}

void LabelEx::set_property(int number, int index, const rt::Value& value) {
  if (number != kLabelCaption) return Control::set_property(number, index, value);
  if (assign(number, value, caption_)) lines_valid_ = false;
}

const std::vector<std::string>& LabelEx::lines(host::Painter& painter, const host::Rect& box, int line_h) {
  if (lines_valid_ && wrapped_by_ == &painter && wrapped_w_ == box.w && wrapped_h_ == box.h) return lines_;
  // Lines past the box's height never show: once they fill it, the block starts at the top
  // whatever follows.
  const std::size_t max_lines = static_cast<std::size_t>(std::max(box.h, 0) / std::max(line_h, 1)) + 1;
  lines_.clear();
  for (const std::string& line : skin::split_lines(skin::utf8_of(caption_))) {
    wrap(painter, line, box.w - 2 * kPadding, max_lines, lines_);
    if (lines_.size() >= max_lines) break;
  }
  lines_valid_ = true;
  wrapped_by_ = &painter;
  wrapped_w_ = box.w;
  wrapped_h_ = box.h;
  return lines_;
}

void LabelEx::paint(host::Painter& painter) {
  const host::Rect box = rect();
  skin::panel(painter, box);
  if (caption_.text_bytes().empty()) return;
  const int line_h = painter.line_height(host::Face::Hei, kTextSize) + 4;
  const std::vector<std::string>& lines = this->lines(painter, box, line_h);
  const std::int64_t block_h = static_cast<std::int64_t>(lines.size()) * line_h;
  std::int64_t y = box.y + std::max<std::int64_t>(0, (box.h - block_h) / 2);
  skin::ClipScope clip(painter, box);
  for (const std::string& line : lines) {
    if (y >= box.bottom()) break;
    skin::shadowed_text(painter, host::Face::Hei, kTextSize, line, box.x + kPadding, static_cast<int>(y), skin::kText);
    y += line_h;
  }
}

}  // namespace kit
