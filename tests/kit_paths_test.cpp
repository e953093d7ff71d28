// Paths through the kit's controls that a user takes less often: the drop-down list's scroll
// bar (dragging the thumb, paging on the track), PageUp and PageDown, the window closing
// while a list is open, and a label's lines wrapping inside its box.

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app_user.h"
#include "harness.h"
#include "kit/combobox_ex.h"
#include "kit/kit.h"
#include "kit/label_ex.h"

namespace {

using harness::ms;
using host::Input;
using host::Key;
using kit::ComboboxEx;

constexpr rt::WindowId kWin{1};
constexpr rt::ControlId kList{2};
constexpr std::uint32_t kGround = 0x0b0b0f;

// --- A list of numbered items near the top of a window, so that it opens below its box ---

constexpr int kWinW = 240, kWinH = 400;
constexpr int kListX = 20, kListTop = 20, kListW = 100, kListH = 25;
constexpr int kBoxX = kListX + 30, kBoxY = kListTop + kListH / 2;
// The open list's frame starts a pixel below the box; its rows start a pixel inside the frame.
constexpr int kRowsTop = kListTop + kListH + 2;
constexpr int kRowsH = ComboboxEx::kMaxRows * ComboboxEx::kRowHeight;
constexpr int kTopRowY = kRowsTop + ComboboxEx::kRowHeight / 2;
// The scroll bar runs down the frame's right side, inside its border, beside the rows.
constexpr int kTrackX = kListX + kListW - 1 - ComboboxEx::kScrollBarWidth / 2;
constexpr int kTrackTop = kRowsTop, kTrackBottom = kRowsTop + kRowsH;

// Items "1", "2", ... added when the window is created; the selection then set as given.
// Every pick is kept with the selection it made.
class ListWindow {
 public:
  explicit ListWindow(int items = 31, std::int64_t selection = 0) {
    rt::ControlTemplate list{kList, "list", std::string(kit::kComboboxEx), kListX, kListTop, kListW, kListH, {}, {}};
    list.events = {{kit::kComboPicked, [this](std::span<const std::int64_t>) {
                      picks.push_back(rt::get_control_property(kWin, kList, kit::kComboSelection).integer());
                    }}};
    const auto fill = [items, selection](std::span<const std::int64_t>) {
      for (int i = 1; i <= items; ++i) {
        const std::string text = std::to_string(i);
        rt::call_library_command(kit::kLibraryName, kit::kAddItemCommand,
                                 {rt::ControlRef{kWin, kList}, rt::TextArg{text}});
      }
      if (selection != 0) rt::set_control_property(kWin, kList, kit::kComboSelection, -1, selection);
    };
    set = harness::one_window(kWin, kWinW, kWinH, {list}, {{rt::kWindowCreated, fill}});
  }
  ListWindow(const ListWindow&) = delete;
  ListWindow& operator=(const ListWindow&) = delete;

  int run(host::HeadlessHost& h) { return harness::run_window(h, set); }

  std::vector<std::int64_t> picks;
  rt::TemplateSet set;
};

void pointer_at(host::HeadlessHost& h, host::Micros t, Input::Kind kind, int x, int y) {
  Input in;
  in.kind = kind;
  in.x = x;
  in.y = y;
  h.at(t, in);
}

// Opens a list of that many items at 10 ms, runs the rest of the script, and gives the
// picks made. From 20 ms on the list is open, with nothing highlighted unless an item is
// chosen; a click on its top row at the end tells which item shows there.
std::vector<std::int64_t> picks_with_list_open(const std::function<void(host::HeadlessHost&)>& script,
                                               int items = 31, std::int64_t selection = 0) {
  host::HeadlessHost h;
  ListWindow w(items, selection);
  h.click_at(ms(10), kBoxX, kBoxY);
  script(h);
  EXPECT_EQ(w.run(h), 0);
  return w.picks;
}

void click_top_row(host::HeadlessHost& h, host::Micros t) { h.click_at(t, kBoxX, kTopRowY); }

// --- The scroll bar ---
// 31 items, ten rows: the list scrolls over 22 positions, its top row showing item 1 to 22.

TEST(ComboboxScrollBar, DraggingTheThumbScrollsInProportion) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> moves;  // with the button held, after a press 5 pixels into the thumb
    std::int64_t top_item;                   // the item in the top row afterwards
  };
  const int grip_y = kTrackTop + 5;
  const Case cases[] = {
      {"held still", {}, 1},
      {"half the travel down", {{kTrackX, grip_y + 75}}, 12},
      {"to the bottom and past the window", {{kTrackX, kWinH + 50}}, 22},
      {"down, then above the track", {{kTrackX, grip_y + 100}, {kTrackX, 0}}, 1},
      {"down while far off to the side", {{kWinW - 1, grip_y + 150}}, 22},
      {"a pixel down", {{kTrackX, grip_y + 1}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picks = picks_with_list_open([&c, grip_y](host::HeadlessHost& h) {
      pointer_at(h, ms(20), Input::Kind::PointerMove, kTrackX, grip_y);
      pointer_at(h, ms(20), Input::Kind::PointerPress, kTrackX, grip_y);
      int t = 30;
      for (auto [x, y] : c.moves) pointer_at(h, ms(t++), Input::Kind::PointerMove, x, y);
      const auto [last_x, last_y] = c.moves.empty() ? std::pair{kTrackX, grip_y} : c.moves.back();
      pointer_at(h, ms(50), Input::Kind::PointerRelease, last_x, last_y);
      // Once let go, the thumb no longer follows the pointer.
      pointer_at(h, ms(60), Input::Kind::PointerMove, kTrackX, kTrackBottom - 2);
      click_top_row(h, ms(70));
    });
    EXPECT_EQ(picks, std::vector<std::int64_t>{c.top_item});
  }
}

TEST(ComboboxScrollBar, AClickOnTheTrackPagesTowardsIt) {
  // Near the track's ends: below the thumb wherever it is but at the end, above it likewise.
  const int below = kTrackBottom - 2, above = kTrackTop + 3;
  struct Case {
    const char* what;
    std::vector<int> clicks;  // y of each click on the track
    std::int64_t top_item;
  };
  const Case cases[] = {
      {"one page down", {below}, 11},
      {"two pages down", {below, below}, 21},
      {"the last page stops at the end", {below, below, below}, 22},
      {"to the end and one page up", {below, below, below, above}, 12},
      {"up from the top", {above}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picks = picks_with_list_open([&c](host::HeadlessHost& h) {
      int t = 20;
      for (int y : c.clicks) h.click_at(ms(t++), kTrackX, y);
      click_top_row(h, ms(50));  // the list stays open all along
    });
    EXPECT_EQ(picks, std::vector<std::int64_t>{c.top_item});
  }
}

// --- PageUp and PageDown: a page is one row less than the list shows ---

TEST(ComboboxKeys, PageUpAndPageDownMoveTheHighlightByAPage) {
  struct Case {
    const char* what;
    int items;
    std::int64_t selection;  // before the list opens
    std::vector<Key> keys;   // then Enter picks the highlighted item
    std::int64_t picked;
  };
  const Case cases[] = {
      {"down from nothing highlighted", 31, 0, {Key::PageDown}, 10},
      {"down twice", 31, 0, {Key::PageDown, Key::PageDown}, 19},
      {"down stops at the last item", 31, 0, {Key::PageDown, Key::PageDown, Key::PageDown, Key::PageDown}, 31},
      {"up from nothing highlighted", 31, 0, {Key::PageUp}, 1},
      {"up from the end", 31, 0, {Key::End, Key::PageUp}, 22},
      {"up stops at the first item", 31, 0, {Key::End, Key::PageUp, Key::PageUp, Key::PageUp, Key::PageUp}, 1},
      {"from the chosen item, up", 31, 15, {Key::PageUp}, 6},
      {"from the chosen item, down", 31, 15, {Key::PageDown}, 24},
      {"six items: a page down from the first is the last", 6, 0, {Key::Home, Key::PageDown}, 6},
      {"six items: a page up from the last is the first", 6, 0, {Key::End, Key::PageUp}, 1},
      {"a one-item list", 1, 0, {Key::PageDown, Key::PageUp, Key::PageDown}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picks = picks_with_list_open(
        [&c](host::HeadlessHost& h) {
          for (Key k : c.keys) apptest::key_at(h, ms(20), k);
          apptest::key_at(h, ms(30), Key::Enter);
        },
        c.items, c.selection);
    EXPECT_EQ(picks, std::vector<std::int64_t>{c.picked});
  }
}

TEST(ComboboxKeys, PagingKeepsTheHighlightInView) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::int64_t top_item;  // the item in the top row afterwards
  };
  const Case cases[] = {
      {"a page down stays in the first ten", {Key::PageDown}, 1},
      {"two pages down scroll the 19th item into the bottom row", {Key::PageDown, Key::PageDown}, 10},
      {"a page up from the end stays on the last page", {Key::End, Key::PageUp}, 22},
      {"two pages up from the end scroll the 13th item into the top row", {Key::End, Key::PageUp, Key::PageUp}, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picks = picks_with_list_open([&c](host::HeadlessHost& h) {
      for (Key k : c.keys) apptest::key_at(h, ms(20), k);
      click_top_row(h, ms(30));
    });
    EXPECT_EQ(picks, std::vector<std::int64_t>{c.top_item});
  }
}

// --- The window closing, or the list put out of use, while the list is open ---

TEST(ComboboxOpen, ClosingTheWindowFoldsTheListWithoutAPick) {
  struct Case {
    const char* what;
    void (*close)(host::HeadlessHost& h, host::Micros t);
  };
  const Case cases[] = {
      {"the window manager asks",
       [](host::HeadlessHost& h, host::Micros t) { h.at(t, Input{.kind = Input::Kind::CloseRequest}); }},
      {"the program asks", [](host::HeadlessHost& h, host::Micros t) { h.at(t, [] { rt::request_close(kWin); }); }},
      {"the program ends", [](host::HeadlessHost& h, host::Micros t) { h.at(t, [] { rt::end_program(0); }); }},
  };
  for (const Case& c : cases) {
    for (const bool dragging : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (dragging ? ", while the thumb is held" : ""));
      host::HeadlessHost h;
      ListWindow w;
      h.click_at(ms(10), kBoxX, kBoxY);
      apptest::key_at(h, ms(20), Key::Down);  // an item highlighted, which Enter would pick
      if (dragging) {
        pointer_at(h, ms(30), Input::Kind::PointerMove, kTrackX, kTrackTop + 5);
        pointer_at(h, ms(30), Input::Kind::PointerPress, kTrackX, kTrackTop + 5);
        pointer_at(h, ms(35), Input::Kind::PointerMove, kTrackX, kTrackTop + 80);
      }
      bool open_before = false;
      h.at(ms(40), [&] { open_before = dynamic_cast<ComboboxEx*>(rt::find_control(kWin, kList))->is_open(); });
      c.close(h, ms(50));
      EXPECT_EQ(w.run(h), 0);
      EXPECT_TRUE(open_before);
      EXPECT_TRUE(w.picks.empty());
      EXPECT_TRUE(h.error_boxes().empty());
      EXPECT_FALSE(h.window_open());
      EXPECT_EQ(h.now(), ms(50));  // ended by the close, not by the idle close
    }
  }
}

TEST(ComboboxOpen, HidingOrDisablingTheListFoldsItAway) {
  const int property[] = {rt::kPropVisible, rt::kPropDisabled};
  const std::int64_t value[] = {0, 1};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "hidden" : "disabled");
    host::HeadlessHost h;
    ListWindow w;
    // A point of the open list's rows, clear of the text and of the scroll bar.
    const int x = kListX + kListW - ComboboxEx::kScrollBarWidth - 8, y = kRowsTop + kRowsH / 2;
    std::uint32_t while_open = 0, after = 0;
    bool open_after = true;
    h.click_at(ms(10), kBoxX, kBoxY);
    h.at(ms(20), [&] {
      while_open = h.pixel(x, y);
      rt::set_control_property(kWin, kList, property[i], -1, value[i]);
      open_after = dynamic_cast<ComboboxEx*>(rt::find_control(kWin, kList))->is_open();
    });
    pointer_at(h, ms(30), Input::Kind::PointerMove, 1, 1);  // a turn of the loop draws the window again
    h.at(ms(40), [&] { after = h.pixel(x, y); });
    // Whatever it showed is gone: a click there picks nothing.
    h.click_at(ms(50), x, y);
    EXPECT_EQ(w.run(h), 0);
    EXPECT_NE(while_open, kGround);
    EXPECT_FALSE(open_after);
    EXPECT_EQ(after, kGround);
    EXPECT_TRUE(w.picks.empty());
  }
}

// --- Label wrapping ---

// The bands of rows holding the label's light text, and the rightmost column with any.
// The program keeps its texts as GBK.
std::string gbk(std::string_view utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  std::string in(utf8), out(2 * utf8.size(), '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t left = in.size(), room = out.size();
  iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  out.resize(out.size() - room);
  return out;
}

struct Ink {
  int lines = 0;
  int right = -1;
};

Ink ink_in(const host::HeadlessHost& h, const host::Rect& box) {
  Ink ink;
  bool in_band = false;
  for (int y = box.y; y < box.bottom(); ++y) {
    bool row_has_ink = false;
    for (int x = box.x; x < box.right(); ++x) {
      const std::uint32_t p = h.pixel(x, y);
      if ((p >> 16 & 0xFF) > 80) {  // the text's warm light, not the ground nor the dark shadow
        row_has_ink = true;
        ink.right = std::max(ink.right, x);
      }
    }
    if (row_has_ink && !in_band) ++ink.lines;
    in_band = row_has_ink;
  }
  return ink;
}

TEST(LabelWrapping, LongLinesBreakBetweenCharactersInsideTheBox) {
  host::HeadlessHost h;
  const auto width_of = [&h](const char* utf8) {
    return h.painter().text_width(host::Face::Hei, kit::LabelEx::kTextSize, utf8);
  };
  constexpr int pad = kit::LabelEx::kPadding;
  // Characters drawn as closed boxes, so that every line of text is one band of rows.
  const int four = width_of("四田回日") + 2 * pad;  // exactly four of them fit a line
  struct Case {
    const char* what;
    const char* utf8;
    int width;
    int lines;
  };
  const Case cases[] = {
      {"fits on one line", "四田回日", four, 1},
      {"four to a line", "四田回日口四田回日口", four, 3},
      {"a pixel narrower: three to a line", "四田回日口四田回日口", four - 1, 4},
      {"a break of its own kept, the part before it wrapped", "四田回日口\r\n四田", four, 3},
      {"narrower than one character: one to a line", "四田回", 2 * pad + 4, 3},
      {"letters break too", "abcdabcdabcd", width_of("abcd") + 2 * pad, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::HeadlessHost run_host;
    const host::Rect box{10, 10, c.width, 200};
    rt::ControlTemplate label{rt::ControlId{1}, "label", std::string(kit::kLabelEx), box.x, box.y, box.w, box.h,
                              {{kit::kLabelCaption, rt::Value::text(gbk(c.utf8))}}, {}};
    Ink ink;
    run_host.at(ms(10), [&] { ink = ink_in(run_host, {0, 0, 300, 240}); });
    EXPECT_EQ(harness::run_window(run_host, harness::one_window(kWin, 300, 240, {label})), 0);
    EXPECT_EQ(ink.lines, c.lines);
    EXPECT_LT(ink.right, box.right());
    // Where the characters fit, none reaches into the padding on the right.
    if (c.width > 2 * pad + 4) {
      EXPECT_LT(ink.right, box.right() - pad);
    }
  }
}

}  // namespace
