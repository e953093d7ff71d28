#include "kit/label_ex.h"

#include <algorithm>

#include "kit/kit.h"
#include "kit/skin.h"

namespace kit {

namespace {

// Breaks a line into parts no wider than the width, between characters.
std::vector<std::string> wrap(host::Painter& painter, const std::string& line, int width) {
  std::vector<std::string> out;
  if (painter.text_width(host::Face::Hei, LabelEx::kTextSize, line) <= width) {
    out.push_back(line);
    return out;
  }
  std::string chunk;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t n = std::min(skin::utf8_length(static_cast<unsigned char>(line[i])), line.size() - i);
    std::string next = chunk + line.substr(i, n);
    if (!chunk.empty() && painter.text_width(host::Face::Hei, LabelEx::kTextSize, next) > width) {
      out.push_back(std::move(chunk));
      chunk = line.substr(i, n);
    } else {
      chunk = std::move(next);
    }
    i += n;
  }
  out.push_back(std::move(chunk));
  return out;
}

}  // namespace

LabelEx::LabelEx(rt::Window& window, const rt::ControlTemplate& t) : Control(window, t), caption_(rt::Value::text("")) {}

rt::Value LabelEx::get_property(int number, int index) {
  if (number == kLabelCaption) return caption_;
  return Control::get_property(number, index);
}

void LabelEx::set_property(int number, int index, const rt::Value& value) {
  if (number != kLabelCaption) return Control::set_property(number, index, value);
  if (!value.is_text()) wrong_kind(number, value, "a text");
  if (value.text_bytes() == caption_.text_bytes()) return;
  caption_ = value;
  invalidate();
}

void LabelEx::paint(host::Painter& painter) {
  if (caption_.text_bytes().empty()) return;
  const host::Rect box = rect();
  const int width = box.w - 2 * kPadding;
  std::vector<std::string> lines;
  for (const std::string& line : skin::split_lines(skin::utf8_of(caption_))) {
    for (std::string& chunk : wrap(painter, line, width)) lines.push_back(std::move(chunk));
  }
  const int line_h = painter.line_height(host::Face::Hei, kTextSize) + 4;
  const int block_h = static_cast<int>(lines.size()) * line_h;
  int y = box.y + std::max(0, (box.h - block_h) / 2);
  skin::ClipScope clip(painter, box);
  for (const std::string& line : lines) {
    skin::shadowed_text(painter, host::Face::Hei, kTextSize, line, box.x + kPadding, y, skin::kText);
    y += line_h;
  }
}

}  // namespace kit
