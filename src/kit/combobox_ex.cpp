/*
 * Keeps a drop-down list of GBK-encoded items with a 1-based chosen index (0 for none) and shows
 * the chosen item, or the initial text, in its box. Opening grabs the window's input, so pointer,
 * wheel and key events reach this control until close() releases the grab. The open list is
 * painted by paint_overlay, so it can reach outside the box, and list_rect() places it below the
 * box or above it. Every change of state invalidates both the box and the list area it affects.
 */
#include "kit/combobox_ex.h"

#include <algorithm>

#include "kit/kit.h"
#include "kit/skin.h"
#include "runtime/gbk.h"
#include "runtime/window.h"

namespace kit {

ComboboxEx::ComboboxEx(rt::Window& window, const rt::ControlTemplate& t)
    : Control(window, t), initial_text_(rt::Value::text("")) {}

// A position from 1 to item_count() inserts before that item; any other position, or none,
// appends. The item's 1-based position is returned.
int ComboboxEx::add_item(std::string_view gbk, std::optional<std::int64_t> position) {
  int at = item_count();
  if (position && *position >= 1 && *position <= item_count()) at = static_cast<int>(*position - 1);
  // An open list grows, and may move above its box when it no longer fits below.
  if (open_) invalidate(list_rect());
  items_.insert(items_.begin() + at, std::string(gbk));
  // The chosen item stays chosen.
  if (selection_ > at && selection_ <= item_count() - 1) ++selection_;
  if (open_) {
    // highlight_ is 0-based, unlike selection_.
    if (highlight_ >= at) ++highlight_;
    invalidate(list_rect());
  }
  if (selection_ > 0) invalidate();
  return at + 1;
}

rt::Value ComboboxEx::get_property(int number, int index) {
  switch (number) {
    case kComboSelection:
      return rt::Value(selection_);
    case kComboText:
      return initial_text_;
    default:
      return Control::get_property(number, index);
  }
}

void ComboboxEx::set_property(int number, int index, const rt::Value& value) {
  switch (number) {
    case kComboSelection:
      // The open list marks the chosen item.
      if (assign(number, value, selection_) && open_) invalidate(list_rect());
      return;
    case kComboText: assign(number, value, initial_text_); return;
    default: {
      // An open list moves and resizes with its box.
      const host::Rect list_before = open_ ? list_rect() : host::Rect{};
      Control::set_property(number, index, value);
      if (open_) {
        invalidate(list_before);
        invalidate(list_rect());
      }
      // A list that cannot be used any more closes.
      if (open_ && (!visible() || disabled())) close();
    }
  }
}

// --- Geometry ---

int ComboboxEx::visible_rows() const { return std::min(item_count(), kMaxRows); }

// The extra 2 pixels are the one-pixel frame above and below the rows. With a list 100 pixels high
// under a box ending at 274 in a 300-pixel window, it would end at 375, so it goes above the box
// instead. If it also does not fit above, it is pinned to the window's bottom, or to 0.
host::Rect ComboboxEx::list_rect() const {
  const host::Rect box = rect();
  const int h = visible_rows() * kRowHeight + 2;
  int y = box.bottom() + 1;
  if (y + h > window().height()) {
    y = box.y - 1 - h;
    if (y < 0) y = std::max(0, window().height() - h);
  }
  return {box.x, y, box.w, h};
}

host::Rect ComboboxEx::rows_rect() const {
  const host::Rect r = list_rect();
  return {r.x + 1, r.y + 1, r.w - 2 - (scrollable() ? kScrollBarWidth : 0), r.h - 2};
}

host::Rect ComboboxEx::track_rect() const {
  const host::Rect r = list_rect();
  return {r.right() - 1 - kScrollBarWidth, r.y + 1, kScrollBarWidth, r.h - 2};
}

host::Rect ComboboxEx::thumb_rect() const {
  const host::Rect track = track_rect();
  // The thumb's height follows the visible share of items but is never under 16 pixels. With a
  // 200-pixel track and 8 of 32 items showing it is 50 high, leaving 150 of travel; first_ 12 of
  // max_first() 24 then puts its top 75 below the track's top.
  const int h = std::max(16, track.h * visible_rows() / std::max(1, item_count()));
  const int travel = track.h - h;
  const int y = max_first() > 0 ? track.y + travel * first_ / max_first() : track.y;
  return {track.x + 2, y, track.w - 4, h};
}

int ComboboxEx::row_at(int x, int y) const {
  const host::Rect rows = rows_rect();
  if (!rows.contains(x, y)) return -1;
  // Gives -1 outside the rows and for empty rows past the last item.
  const int item = first_ + (y - rows.y) / kRowHeight;
  return item < item_count() ? item : -1;
}

// --- Opening, closing, picking ---

void ComboboxEx::open() {
  if (open_ || item_count() == 0) return;
  open_ = true;
  // The highlight starts on the chosen item, or on none (-1).
  highlight_ = selection_ >= 1 && selection_ <= item_count() ? static_cast<int>(selection_ - 1) : -1;
  // The chosen item shows in the middle of the list when it can.
  first_ = std::clamp(highlight_ - visible_rows() / 2, 0, max_first());
  // The grab sends all input here until close() or grab_lost().
  window().grab(this);
  invalidate();
  invalidate(list_rect());
}

void ComboboxEx::close() {
  if (!open_) return;
  const host::Rect area = list_rect();
  open_ = false;
  press_ = Press::None;
  highlight_ = -1;
  window().release_grab(this);
  invalidate();
  invalidate(area);
}

// item is 0-based, and selection_ stores it 1-based.
void ComboboxEx::pick(int item) {
  close();
  selection_ = item + 1;
  invalidate();
  // The handler may run a long time (and the window may close inside it): nothing after this.
  raise_event(kComboPicked);
}

void ComboboxEx::scroll_to(int first) {
  first = std::clamp(first, 0, std::max(0, max_first()));
  if (first == first_) return;
  first_ = first;
  invalidate(list_rect());
}

void ComboboxEx::move_highlight(int item) {
  // When it leaves the visible rows, the list scrolls just far enough: with 8 rows showing from
  // first_ 0, item 8 scrolls to first_ 1.
  item = std::clamp(item, 0, item_count() - 1);
  if (item < first_) scroll_to(item);
  if (item >= first_ + visible_rows()) scroll_to(item - visible_rows() + 1);
  if (item != highlight_) {
    highlight_ = item;
    invalidate(list_rect());
  }
}

void ComboboxEx::drag_thumb(int y) {
  const host::Rect track = track_rect();
  const int travel = track.h - thumb_rect().h;
  if (travel <= 0) return;
  // thumb_grip_ keeps the spot where the thumb was pressed under the pointer. The first row is
  // rounded to the nearest: travel 150, max_first() 24 and top 75 give (1800 + 75) / 150 = 12.
  const int top = std::clamp(y - thumb_grip_ - track.y, 0, travel);
  scroll_to((top * max_first() + travel / 2) / travel);
}

// --- Input ---

void ComboboxEx::pointer_enter(int, int) {
  hover_ = true;
  invalidate();
}

void ComboboxEx::pointer_leave() {
  hover_ = false;
  invalidate();
}

void ComboboxEx::pointer_move(int x, int y) {
  if (!open_) return;
  // While the thumb is dragged, rows are not highlighted.
  if (press_ == Press::Thumb) return drag_thumb(y);
  const int item = row_at(x, y);
  if (item >= 0 && item != highlight_) {
    highlight_ = item;
    invalidate(list_rect());
  }
  // Hover of the box is worked out here while the list is open.
  const bool over_box = rect().contains(x, y);
  if (over_box != hover_) {
    hover_ = over_box;
    invalidate();
  }
}

void ComboboxEx::pointer_press(int x, int y, int button) {
  if (!open_) {
    if (button == 1 && !disabled()) {
      open();
      // Press::Box marks the press that opened the list, so releasing over a row after dragging
      // there picks it.
      press_ = open_ ? Press::Box : Press::None;
    }
    return;
  }
  if (rect().contains(x, y)) {
    close();  // a second click on the box folds the list away
    return;
  }
  if (!list_rect().contains(x, y)) {
    close();  // a click elsewhere only closes the list
    return;
  }
  if (button != 1) return;
  if (scrollable() && track_rect().contains(x, y)) {
    const host::Rect thumb = thumb_rect();
    if (y >= thumb.y && y < thumb.bottom()) {
      press_ = Press::Thumb;
      thumb_grip_ = y - thumb.y;
      invalidate(thumb);  // it takes its dragging colour
    } else {
      // A click on the track above or below the thumb scrolls by a whole page of visible rows.
      scroll_to(first_ + (y < thumb.y ? -visible_rows() : visible_rows()));
      press_ = Press::None;
    }
    return;
  }
  press_ = Press::List;
  pointer_move(x, y);
}

void ComboboxEx::pointer_release(int x, int y, int button) {
  if (!open_ || button != 1) return;
  const Press press = press_;
  press_ = Press::None;
  // Releasing over the box, or outside the rows, picks nothing: row_at() gives -1 and the list
  // stays open.
  if (press == Press::Thumb) invalidate(thumb_rect());  // its dragging colour goes
  // A row picks when it was pressed, or when the pointer was dragged there from the box.
  if (press == Press::List || press == Press::Box) {
    const int item = row_at(x, y);
    if (item >= 0) pick(item);
  }
}

void ComboboxEx::wheel(int, int, int dy) {
  if (!open_ || dy == 0) return;
  // Each step of dy scrolls kWheelRows rows; a positive dy scrolls toward the first item.
  scroll_to(first_ - dy * kWheelRows);
}

bool ComboboxEx::key(host::Key key, unsigned) {
  // While closed, keys are left to others (false). While open, every key handled here is consumed.
  if (!open_) return false;
  // A page is one row less than the visible rows, so one row stays in view, and it is at least 1.
  const int page = std::max(1, visible_rows() - 1);
  switch (key) {
    case host::Key::Escape:
      close();
      return true;
    case host::Key::Enter:
      if (highlight_ >= 0) {
        pick(highlight_);
      } else {
        close();
      }
      return true;
    case host::Key::Up:
      move_highlight(highlight_ < 0 ? 0 : highlight_ - 1);
      return true;
    case host::Key::Down:
      move_highlight(highlight_ + 1);
      return true;
    case host::Key::PageUp:
      move_highlight(highlight_ < 0 ? 0 : highlight_ - page);
      return true;
    case host::Key::PageDown:
      // From no highlight, PageDown lands on the row index page.
      move_highlight(highlight_ < 0 ? page : highlight_ + page);
      return true;
    case host::Key::Home:
      move_highlight(0);
      return true;
    case host::Key::End:
      move_highlight(item_count() - 1);
      return true;
    default:
      return false;
  }
}

// The grab is gone already; giving it back in close() then changes nothing.
void ComboboxEx::grab_lost() { close(); }

// --- Drawing ---

void ComboboxEx::paint(host::Painter& painter) {
  const host::Rect box = rect();
  skin::ClipScope clip(painter, box);
  skin::bordered_box(painter, box, 4, open_ ? skin::kBorderActive : skin::kBorder,
                     hover_ && !disabled() ? skin::kBoxGroundHover : skin::kBoxGround);

  // The arrow at the right, pointing down (up while the list is open above the box).
  const float cx = static_cast<float>(box.right() - 11);
  // d flips the triangle: its point is below the centre when the list is closed or below the box,
  // and above the centre when the list is above the box.
  const float cy = static_cast<float>(box.y) + box.h / 2.0f;
  const bool up = open_ && list_rect().y < box.y;
  const float d = up ? -2.5f : 2.5f;
  painter.fill_triangle(cx - 4.5f, cy - d, cx + 4.5f, cy - d, cx, cy + d, skin::kArrow);

  const bool chosen = selection_ >= 1 && selection_ <= item_count();
  const std::string text =
      chosen ? rt::gbk_to_utf8(items_[static_cast<std::size_t>(selection_ - 1)]) : skin::utf8_of(initial_text_);
  const int th = painter.line_height(host::Face::Song, kTextSize);
  // The text is clipped 24 pixels short of the box's right edge, so it never runs over the arrow.
  skin::ClipScope text_clip(painter, {box.x + 4, box.y, box.w - 24, box.h});
  painter.draw_text(host::Face::Song, kTextSize, text, box.x + 6, box.y + (box.h - th) / 2,
                    disabled() ? skin::kTextDim : chosen ? skin::kText : skin::kTextDim);
}

// The list is drawn as an overlay, outside the box's own paint, so it can cover other controls.
void ComboboxEx::paint_overlay(host::Painter& painter) {
  if (!open_) return;
  const host::Rect frame = list_rect();
  skin::ClipScope clip(painter, frame);
  skin::bordered_box(painter, frame, 3, skin::kBorder, skin::kListGround);

  const host::Rect rows = rows_rect();
  const int th = painter.line_height(host::Face::Song, kTextSize);
  {
    skin::ClipScope rows_clip(painter, rows);
    for (int r = 0; r < visible_rows(); ++r) {
      const int item = first_ + r;
      const host::Rect row{rows.x, rows.y + r * kRowHeight, rows.w, kRowHeight};
      if (item == highlight_) painter.fill(row, skin::kRowHighlight);
      const bool chosen = item + 1 == selection_;
      painter.draw_text(host::Face::Song, kTextSize, rt::gbk_to_utf8(items_[static_cast<std::size_t>(item)]),
                        row.x + 5, row.y + (kRowHeight - th) / 2, chosen ? skin::kTextChosen : skin::kText);
    }
  }

  if (scrollable()) {
    painter.fill(track_rect(), skin::kScrollTrack);
    painter.fill_rounded(thumb_rect(), 3, press_ == Press::Thumb ? skin::kScrollThumbActive : skin::kScrollThumb);
  }
}

}  // namespace kit
