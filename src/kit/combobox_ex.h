#pragma once
// ComboboxEx: a drop-down list. A click on the box opens the list below it (above it when
// there is no room below) with about ten rows at a time, a scroll bar and wheel scrolling;
// the row under the pointer is highlighted. A click on a row, or Enter, picks it; a click
// elsewhere, Escape, or a second click on the box closes the list without a pick. Every pick
// sets the selection (8) and then raises the picked event (1), the item already chosen
// included; the box then shows the item's text instead of its initial text (9).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/control.h"

namespace kit {

class ComboboxEx : public rt::Control {
 public:
  ComboboxEx(rt::Window& window, const rt::ControlTemplate& t);

  // Inserts a GBK item before the 1-based position, or at the end when the position is
  // left out or out of range; returns the item's position.
  int add_item(std::string_view gbk, std::optional<std::int64_t> position);
  int item_count() const { return static_cast<int>(items_.size()); }
  bool is_open() const { return open_; }

  rt::Value get_property(int number, int index) override;
  void set_property(int number, int index, const rt::Value& value) override;
  void paint(host::Painter& painter) override;
  void paint_overlay(host::Painter& painter) override;

  void pointer_enter(int x, int y) override;
  void pointer_leave() override;
  void pointer_move(int x, int y) override;
  void pointer_press(int x, int y, int button) override;
  void pointer_release(int x, int y, int button) override;
  void wheel(int x, int y, int dy) override;
  bool key(host::Key key, unsigned modifiers) override;
  void grab_lost() override;
  // The box and the place where its list opens.
  host::Rect solid_area() const override { return host::united(rect(), list_rect()); }

  static constexpr int kRowHeight = 22;
  static constexpr int kMaxRows = 10;
  static constexpr int kScrollBarWidth = 10;
  static constexpr int kTextSize = 14;
  static constexpr int kWheelRows = 3;

 private:
  enum class Press { None, Box, List, Thumb, Outside };

  int visible_rows() const;
  bool scrollable() const { return item_count() > visible_rows(); }
  int max_first() const { return item_count() - visible_rows(); }
  // The open list's frame, its rows' area and its scroll bar, in window coordinates.
  host::Rect list_rect() const;
  host::Rect rows_rect() const;
  host::Rect track_rect() const;
  host::Rect thumb_rect() const;
  // The item at a point of the rows' area, or -1.
  int row_at(int x, int y) const;

  void open();
  void close();
  void pick(int item);
  void scroll_to(int first);
  void move_highlight(int item);
  void drag_thumb(int y);

  std::vector<std::string> items_;  // GBK
  std::int64_t selection_ = 0;      // 1-based, 0 for none
  rt::Value initial_text_;         // shown while no item is chosen

  bool hover_ = false;
  bool open_ = false;
  int first_ = 0;       // the item in the top row
  int highlight_ = -1;  // the highlighted item, or -1
  Press press_ = Press::None;
  int thumb_grip_ = 0;  // where the thumb was taken, from its top
};

}  // namespace kit
