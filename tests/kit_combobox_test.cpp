// The kit's drop-down list on the headless host, driven by the pointer and keys at window
// coordinates: opening, scrolling, picking, and the ways the list closes without a pick.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame_check.h"
#include "harness.h"
#include "kit/combobox_ex.h"
#include "kit/kit.h"

namespace {

using harness::ms;
using host::Input;
using kit::ComboboxEx;

constexpr rt::WindowId kWin{1};
constexpr rt::ControlId kList{2};
constexpr rt::ControlId kButton{3};
constexpr int kWinW = 240, kWinH = 400;
constexpr int kListX = 20, kListW = 100, kListH = 25;

// What the handlers saw.
struct Seen {
  std::vector<std::int64_t> picks;  // property 8 as each picked event ran
  int button_clicks = 0;
  std::vector<std::string> button_hover;  // "enter" and "leave", in order
  int items = 31;
  bool open_late = false;  // the window was still open at the late probe
};

void add_item(std::string_view text) {
  rt::call_library_command(kit::kLibraryName, kit::kAddItemCommand,
                           {rt::ControlRef{kWin, kList}, rt::TextArg{text}, rt::Omitted{}, rt::Omitted{}, rt::Omitted{}});
}

// A window with the list at list_top and a picture button at the bottom right. The list is
// filled with seen.items days as the window is created; the handlers note what they see.
rt::TemplateSet window_with_list(Seen& seen, int list_top, int window_height = kWinH) {
  const auto fill_list = [&seen] {
    for (int i = 1; i <= seen.items; ++i) add_item("day " + std::to_string(i));
  };
  const auto on_pick = [&seen] {
    seen.picks.push_back(rt::get_control_property(kWin, kList, kit::kComboSelection).integer());
  };
  const auto on_button = [&seen] { ++seen.button_clicks; };
  const auto on_button_enter = [&seen](std::int32_t, std::int32_t) { seen.button_hover.push_back("enter"); };
  const auto on_button_leave = [&seen](std::int32_t, std::int32_t) { seen.button_hover.push_back("leave"); };
  rt::ControlTemplate list{kList, "组合框EX1", std::string(kit::kComboboxEx), kListX, list_top, kListW, kListH,
                           {{kit::kComboText, rt::Value::text("Day")}}, {{kit::kComboPicked, rt::handler(on_pick)}}};
  rt::ControlTemplate button{kButton, "超级按钮EX1", std::string(kit::kSuperbuttonEx), 150, 340, 60, 40,
                             {},
                             {{kit::kButtonClick, rt::handler(on_button)},
                              {kit::kButtonEnter, rt::handler(on_button_enter)},
                              {kit::kButtonLeave, rt::handler(on_button_leave)}}};
  // The list lies on top.
  return harness::one_window(kWin, kWinW, window_height, {button, list}, {{rt::kWindowCreated, rt::handler(fill_list)}});
}

Input key(host::Key k, unsigned modifiers = 0) {
  Input in;
  in.kind = Input::Kind::Key;
  in.key = k;
  in.modifiers = modifiers;
  return in;
}

Input wheel_at(int x, int y, int notches) {
  Input in;
  in.kind = Input::Kind::Wheel;
  in.x = x;
  in.y = y;
  in.wheel = notches;
  return in;
}

// The middle of the list's visible row r, when the list opens below a box at list_top.
int row_y_below(int list_top, int r) {
  return list_top + kListH + 2 + r * ComboboxEx::kRowHeight + ComboboxEx::kRowHeight / 2;
}

class ComboboxTest : public ::testing::Test {
 protected:
  Seen seen;
  host::HeadlessHost h;
};

TEST_F(ComboboxTest, WheelScrollsToTheLastDayAndAClickPicksIt) {
  const auto set = window_with_list(seen, 20);
  const int box_x = kListX + 30, box_y = 30;
  h.click_at(ms(10), box_x, box_y);
  // Seven notches towards the user scroll the 31 items to their end.
  for (int i = 0; i < 7; ++i) h.at(ms(20 + i), wheel_at(box_x, row_y_below(20, 5), -1));
  h.click_at(ms(40), box_x, row_y_below(20, ComboboxEx::kMaxRows - 1));
  // The same item again, by the keyboard: the picked event runs again.
  h.click_at(ms(60), box_x, box_y);
  h.at(ms(61), key(host::Key::Home));
  h.at(ms(62), key(host::Key::End));
  h.at(ms(63), key(host::Key::Enter));
  // From the chosen item one row up, then Enter.
  h.click_at(ms(80), box_x, box_y);
  h.at(ms(81), key(host::Key::Up));
  h.at(ms(82), key(host::Key::Enter));

  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_EQ(seen.picks, (std::vector<std::int64_t>{31, 31, 30}));
}

TEST_F(ComboboxTest, OpensWhereItFitsInsideTheWindow) {
  struct Case {
    int list_top;
    int row_y;  // the middle of the first visible row
  };
  const int rows_h = ComboboxEx::kMaxRows * ComboboxEx::kRowHeight;
  const Case cases[] = {
      {20, row_y_below(20, 0)},                                                    // room below
      {kWinH - 60, kWinH - 60 - 2 - rows_h + ComboboxEx::kRowHeight / 2},          // no room below: above
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list_top);
    seen = Seen{};
    host::HeadlessHost host;
    const auto set = window_with_list(seen, c.list_top);
    host.click_at(ms(10), kListX + 30, c.list_top + 10);
    host.click_at(ms(20), kListX + 30, c.row_y);
    EXPECT_EQ(harness::run_window(host, set), 0);
    EXPECT_EQ(seen.picks, (std::vector<std::int64_t>{1}));
  }
}

TEST_F(ComboboxTest, EscapeClosesTheOpenListBeforeTheWindow) {
  const auto set = window_with_list(seen, 20);
  h.idle_close_after = ms(100'000);
  h.click_at(ms(10), 50, 30);
  h.at(ms(20), key(host::Key::Escape));
  // The list is closed: a click where its first row was picks nothing.
  h.click_at(ms(30), 50, row_y_below(20, 0));
  h.at(ms(40), key(host::Key::Escape, host::kShift));
  h.at(ms(50), [this] { seen.open_late = true; });
  h.at(ms(60), key(host::Key::Escape));

  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_TRUE(seen.open_late);
  EXPECT_EQ(h.now(), ms(60));  // closed by the second Escape, not by the idle close
  EXPECT_TRUE(seen.picks.empty());
}

TEST_F(ComboboxTest, AClickElsewhereOnlyClosesTheList) {
  const auto set = window_with_list(seen, 20);
  h.click_at(ms(10), 50, 30);
  h.click_at(ms(20), 180, 360);  // on the button: consumed by the closing list
  h.click_at(ms(30), 180, 360);  // the button works again
  h.click_at(ms(40), 50, 30);    // a second click on the box folds the list away
  h.click_at(ms(50), 50, 30);
  h.click_at(ms(60), 50, row_y_below(20, 2));  // nothing there now
  h.click_at(ms(70), 50, 30);
  h.click_at(ms(80), 50, row_y_below(20, 2));
  h.at(ms(90), [] {
    EXPECT_EQ(rt::get_control_property(kWin, kList, kit::kComboSelection).integer(), 3);
  });

  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_EQ(seen.button_clicks, 1);
  EXPECT_EQ(seen.picks, (std::vector<std::int64_t>{3}));
}

TEST_F(ComboboxTest, AListClosedByAKeyHandsThePointerToWhatLiesBeneath) {
  const auto set = window_with_list(seen, 20);
  Input move;
  move.kind = Input::Kind::PointerMove;
  move.x = 180;
  move.y = 360;
  h.click_at(ms(10), 50, 30);
  h.at(ms(20), move);  // onto the button while the open list holds the pointer
  h.at(ms(30), [this] { EXPECT_TRUE(seen.button_hover.empty()); });
  h.at(ms(40), key(host::Key::Escape));
  h.at(ms(50), [this] { EXPECT_EQ(seen.button_hover, std::vector<std::string>{"enter"}); });
  move.x = 10;
  h.at(ms(60), move);
  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_EQ(seen.button_hover, (std::vector<std::string>{"enter", "leave"}));
  EXPECT_TRUE(seen.picks.empty());
}

// Writes and added items while the list is open: the open list shows them at once, as a full
// repaint would. In a window 600 high the list of 9 items at 360 just fits below its box; a
// 10th moves it above.
TEST_F(ComboboxTest, AnOpenListShowsWhatIsDoneToItAtOnce) {
  struct Case {
    const char* what;
    void (*change)();
  };
  static const Case cases[] = {
      {"selection", [] { rt::set_control_property(kWin, kList, kit::kComboSelection, -1, rt::Value(4)); }},
      {"left", [] { rt::set_control_property(kWin, kList, rt::kPropLeft, -1, rt::Value(60)); }},
      {"width", [] { rt::set_control_property(kWin, kList, rt::kPropWidth, -1, rt::Value(140)); }},
      {"item added", [] { add_item("more"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seen = Seen{};
    seen.items = 9;
    host::HeadlessHost host;
    const auto set = window_with_list(seen, 360, 600);
    host.click_at(ms(10), kListX + 30, 370);
    host.at(ms(20), [] { ASSERT_TRUE(dynamic_cast<ComboboxEx*>(rt::find_control(kWin, kList))->is_open()); });
    host.at(ms(20), c.change);
    host.at(ms(21), [&host] { EXPECT_EQ(harness::against_full_repaint(host, kWin).text(), harness::FrameDifference{}.text()); });
    EXPECT_EQ(harness::run_window(host, set), 0);
  }
}

TEST_F(ComboboxTest, AddItemAppendsOrInsertsAtAOneBasedPosition) {
  seen.items = 0;
  auto set = window_with_list(seen, 20);
  set.windows[0].events = {{rt::kWindowCreated, rt::handler([] {
                              auto add = [](std::string_view text, rt::Arg position) {
                                return rt::call_library_command(kit::kLibraryName, kit::kAddItemCommand,
                                                                {rt::ControlRef{kWin, kList}, rt::TextArg{text},
                                                                 rt::Omitted{}, rt::Omitted{}, position})
                                    .integer();
                              };
                              EXPECT_EQ(add("b", rt::Omitted{}), 1);
                              EXPECT_EQ(add("c", rt::Omitted{}), 2);
                              EXPECT_EQ(add("a", std::int64_t{1}), 1);
                              EXPECT_EQ(add("d", std::int64_t{99}), 4);
                            })}};
  EXPECT_EQ(harness::run_window(h, set), 0);
  EXPECT_TRUE(h.error_boxes().empty());
}

TEST_F(ComboboxTest, MisusedAddItemIsAFatalErrorNamingTheProblem) {
  struct Case {
    std::vector<rt::Arg> args;
    const char* says;
  };
  const Case cases[] = {
      {{rt::ControlRef{kWin, kButton}, rt::TextArg{"x"}}, "names no ComboboxEx"},
      {{std::int64_t{5}, rt::TextArg{"x"}}, "argument 1"},
      {{rt::ControlRef{kWin, kList}}, "takes the list"},
      {{rt::ControlRef{kWin, kList}, std::int64_t{7}}, "argument 2"},
      {{rt::ControlRef{kWin, kList}, rt::TextArg{"x"}, rt::Omitted{}, rt::Omitted{}, rt::TextArg{"1"}}, "argument 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    host::HeadlessHost host;
    auto set = window_with_list(seen, 20);
    set.windows[0].events = {{rt::kWindowCreated, rt::handler([&c] {
                                rt::call_library_command(kit::kLibraryName, kit::kAddItemCommand, c.args);
                              })}};
    EXPECT_EQ(harness::run_window(host, set), -1);
    ASSERT_EQ(host.error_boxes().size(), 1u);
    EXPECT_NE(host.error_boxes()[0].text.find(c.says), std::string::npos) << host.error_boxes()[0].text;
  }
}

}  // namespace
