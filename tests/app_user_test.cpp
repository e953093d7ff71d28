// The program as a user meets it on the headless host: picks made in the lists with the
// pointer or the keyboard, the cast button, and what the window then shows.

#include <gtest/gtest.h>

#include <vector>

#include "app/texts.h"
#include "app_recorder.h"
#include "app_user.h"
#include "harness.h"

namespace {

using apptest::Box;
using apptest::Micros;
using apptest::Recorder;
using apptest::Shown;
using harness::ms;

struct Rgb {
  int r, g, b;
};
Rgb rgb(std::uint32_t p) { return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)}; }

template <typename Pred>
int pixels(const host::HeadlessHost& h, const Box& box, Pred pred) {
  int n = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) n += pred(rgb(h.pixel(x, y))) ? 1 : 0;
  }
  return n;
}

bool blue(Rgb c) { return c.b >= 150 && c.b > c.r + 40; }
bool red(Rgb c) { return c.r >= 120 && c.r > c.g + 80 && c.r > c.b + 80; }

std::vector<std::uint32_t> frame(const host::HeadlessHost& h, const Box& box) {
  std::vector<std::uint32_t> out;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) out.push_back(h.pixel(x, y));
  }
  return out;
}

// Pixels of the box that have changed since the earlier frame and now match.
template <typename Pred>
int changed_to(const host::HeadlessHost& h, const Box& box, const std::vector<std::uint32_t>& earlier, Pred pred) {
  int n = 0;
  std::size_t i = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x, ++i) {
      const std::uint32_t p = h.pixel(x, y);
      n += p != earlier[i] && pred(rgb(p)) ? 1 : 0;
    }
  }
  return n;
}
bool light(Rgb c) { return c.r > 200 && c.g > 180 && c.b > 150; }

// The bands of rows in the box that hold light text.
int text_lines(const host::HeadlessHost& h, const Box& box) {
  int lines = 0;
  bool in_line = false;
  for (int y = box.y; y < box.y + box.h; ++y) {
    bool any = false;
    for (int x = box.x; x < box.x + box.w && !any; ++x) any = light(rgb(h.pixel(x, y)));
    if (any && !in_line) ++lines;
    in_line = any;
  }
  return lines;
}

std::string caption(rt::ControlId c, int property) {
  return std::string(rt::get_control_property(app::kDivinationWindow, c, property).text_bytes());
}

struct UserCast {
  const char* how;
  int month, day, period;
  bool by_keys;
  int outcome;
};

TEST(AppUser, PicksCastAndSeesTheOutcome) {
  const UserCast casts[] = {
      {"clicks", 2, 3, 4, false, 1},
      {"keys", 12, 31, 12, true, 5},
  };
  for (const UserCast& c : casts) {
    SCOPED_TRACE(c.how);
    host::HeadlessHost h;
    Recorder rec(h);
    const auto pick = c.by_keys ? apptest::pick_by_keys : apptest::pick_by_click;
    pick(h, ms(100), apptest::kMonthList, c.month);
    pick(h, ms(300), apptest::kDayList, c.day);
    pick(h, ms(500), apptest::kPeriodList, c.period);
    std::vector<std::uint32_t> palm;
    h.at(ms(900), [&] { palm = frame(h, apptest::kOutcomeBox); });
    apptest::click_cast(h, ms(1000));
    const int steps = c.month + c.day + c.period;
    // Just after the outcome, before the ring's first tick.
    h.at(ms(1000) + ms(200) * steps + ms(50), [&] {
      EXPECT_EQ(caption(app::kVerseLabel, kit::kLabelCaption), app::kVerses[c.outcome - 1]);
      for (int n = 1; n <= 6; ++n) {
        const int marked = pixels(h, apptest::kPalaceBoxes[n - 1], blue);
        if (n == c.outcome) {
          EXPECT_GT(marked, 200) << "palace " << n;
        } else {
          EXPECT_EQ(marked, 0) << "palace " << n;
        }
      }
      // The palace's name in red over the palm.
      EXPECT_GT(changed_to(h, apptest::kOutcomeBox, palm, red), 1500);
      EXPECT_EQ(text_lines(h, apptest::kLabel), 2);
    });
    EXPECT_EQ(harness::run_program(h), 0);
    EXPECT_EQ(rec.marks(), std::vector<int>{c.outcome});
    EXPECT_EQ(static_cast<int>(rec.flashes().size()), steps);
  }
}

TEST(AppUser, ClickWithAPickMissingPrompts) {
  host::HeadlessHost h;
  Recorder rec(h);
  std::size_t before = 0;
  apptest::pick_by_click(h, ms(100), apptest::kMonthList, 5);
  apptest::pick_by_click(h, ms(300), apptest::kDayList, 2);
  h.at(ms(900), [&] { before = rec.writes.size(); });
  apptest::click_cast(h, ms(1000));
  apptest::click_cast(h, ms(1200));
  h.at(ms(1300), [&] {
    EXPECT_EQ(caption(app::kVerseLabel, kit::kLabelCaption), app::kPromptText);
    EXPECT_EQ(text_lines(h, apptest::kLabel), 1);
    // Both clicks wrote the prompt and nothing else (the pointer's entry resized the picture).
    std::vector<apptest::Write> writes(rec.writes.begin() + static_cast<std::ptrdiff_t>(before), rec.writes.end());
    int prompts = 0;
    for (const auto& w : writes) {
      if (w.control == app::kCastButton) continue;
      EXPECT_EQ(w.control, app::kVerseLabel);
      EXPECT_EQ(w.property, kit::kLabelCaption);
      ++prompts;
    }
    EXPECT_EQ(prompts, 2);
  });
  // The first click once the period is picked casts: 5/2/1 ends on palace 6.
  apptest::pick_by_click(h, ms(1400), apptest::kPeriodList, 1);
  apptest::click_cast(h, ms(1600));
  EXPECT_EQ(harness::run_program(h), 0);
  EXPECT_EQ(rec.flashes(), (std::vector<int>{1, 2, 3, 4, 5, 5, 6, 6}));
  EXPECT_EQ(rec.marks(), std::vector<int>{6});
}

TEST(AppUser, ButtonPictureGrowsUnderThePointer) {
  host::HeadlessHost h;
  Recorder rec(h);
  std::vector<std::int64_t> sizes;
  const auto read_size = [&] {
    const auto w =
        rt::get_control_property(app::kDivinationWindow, app::kCastButton, kit::kButtonPictureWidth).integer();
    const auto ht =
        rt::get_control_property(app::kDivinationWindow, app::kCastButton, kit::kButtonPictureHeight).integer();
    EXPECT_EQ(w, ht);
    sizes.push_back(w);
  };
  h.at(ms(50), read_size);
  apptest::move_to(h, ms(100), apptest::kCastButton.cx(), apptest::kCastButton.cy());
  h.at(ms(150), read_size);
  apptest::move_to(h, ms(200), 20, 20);
  h.at(ms(250), read_size);
  apptest::move_to(h, ms(300), apptest::kCastButton.x + 5, apptest::kCastButton.y + 5);
  h.at(ms(350), read_size);
  EXPECT_EQ(harness::run_program(h), 0);
  EXPECT_EQ(sizes, (std::vector<std::int64_t>{90, 100, 90, 100}));
  // Width first, then height, each time.
  std::vector<int> order;
  for (const auto& w : rec.writes) {
    if (w.control == app::kCastButton) order.push_back(w.property);
  }
  EXPECT_EQ(order, (std::vector<int>{10, 11, 10, 11, 10, 11}));
}

}  // namespace

namespace {

// Light text inside a box (the lists' initial texts, the button's caption).
int light_text(const host::HeadlessHost& h, const Box& box) {
  return pixels(h, box, [](Rgb c) { return c.r > 150 && c.g > 110; });
}

TEST(AppUser, TheWindowAsItFirstShows) {
  host::HeadlessHost h;
  h.at(ms(1), [&] {
    // Shown once, after the window and its lists were built.
    EXPECT_EQ(h.windows_opened(), 1);
    EXPECT_EQ(h.presents(), 1);
    EXPECT_FALSE(h.window_spec().shape_png.empty());
    EXPECT_FALSE(h.window_spec().cursor_png.empty());
    EXPECT_EQ(h.window_spec().cursor_hot_x, 2);
    EXPECT_EQ(h.window_spec().cursor_hot_y, 4);
    // The hand is drawn in fire: warm, bright pixels on every palace's finger segment.
    for (const Box& b : apptest::kPalaceBoxes) {
      EXPECT_GT(pixels(h, b, [](Rgb c) { return c.r > 90 && c.r > c.b + 40; }), 100);
      EXPECT_EQ(pixels(h, b, blue), 0);
    }
    // No outcome, no ring: the palm shows neither red calligraphy nor blue water.
    EXPECT_EQ(pixels(h, apptest::kOutcomeBox, blue), 0);
    EXPECT_EQ(rt::get_control_property(app::kDivinationWindow, app::kRing, kit::kPictureVisible).integer(), 0);
    // The introduction on two lines, each list's initial text, the button's caption.
    EXPECT_EQ(caption(app::kVerseLabel, kit::kLabelCaption), app::kIntroductionText);
    EXPECT_EQ(text_lines(h, apptest::kLabel), 2);
    const std::pair<Box, rt::ControlId> lists[] = {
        {apptest::kMonthList, app::kMonthList},
        {apptest::kDayList, app::kDayList},
        {apptest::kPeriodList, app::kPeriodList}};
    for (const auto& [box, id] : lists) {
      EXPECT_GT(light_text(h, box), 20);
      EXPECT_EQ(rt::get_control_property(app::kDivinationWindow, id, kit::kComboSelection).integer(), 0);
    }
    EXPECT_GT(light_text(h, {apptest::kCastButton.x, apptest::kCastButton.y + 95, 130, 35}), 20);
  });
  EXPECT_EQ(harness::run_program(h), 0);
}

}  // namespace

namespace {

// Where the pointer goes while a short count (正月 · 初一 · 子时, 600 ms) walks, after the
// click on the hand that started it.
struct PointerDuringWalk {
  const char* how;
  std::vector<host::Input> moves;            // 300 ms into the walk, in order
  std::vector<std::int64_t> picture_widths;  // every width written to the button, from the click on
};

host::Input pointer_input(host::Input::Kind kind, int x = 0, int y = 0) {
  host::Input in;
  in.kind = kind;
  in.x = x;
  in.y = y;
  return in;
}

TEST(AppUser, AfterACountTheHandFollowsThePointer) {
  using K = host::Input::Kind;
  const Box b = apptest::kCastButton;
  const PointerDuringWalk cases[] = {
      {"out of the window", {pointer_input(K::PointerMove, 630, 700), pointer_input(K::PointerLeave)}, {100, 90}},
      {"onto the palm", {pointer_input(K::PointerMove, 330, 600)}, {100, 90}},
      {"nowhere", {}, {100}},
      {"out and back onto the hand",
       {pointer_input(K::PointerLeave), pointer_input(K::PointerMove, b.x + 10, b.y + 10)},
       {100, 90, 100}},
  };
  for (const PointerDuringWalk& c : cases) {
    SCOPED_TRACE(c.how);
    host::HeadlessHost h;
    Recorder rec(h);
    apptest::pick_by_keys(h, ms(100), apptest::kMonthList, 1);
    apptest::pick_by_keys(h, ms(200), apptest::kDayList, 1);
    apptest::pick_by_keys(h, ms(300), apptest::kPeriodList, 1);
    std::vector<std::uint32_t> at_rest;
    h.at(ms(500), [&] { at_rest = frame(h, b); });
    std::size_t writes_before_click = 0;
    h.at(ms(999), [&] { writes_before_click = rec.writes.size(); });
    apptest::click_cast(h, ms(1000));
    for (const host::Input& in : c.moves) h.at(ms(1300), in);
    // The walk ends at 1,600 ms and the ring has faded in by 2,700 ms.
    h.at(ms(3000), [&] {
      EXPECT_EQ(rec.marks(), std::vector<int>{1});
      const std::int64_t size = c.picture_widths.back();
      EXPECT_EQ(rt::get_control_property(app::kDivinationWindow, app::kCastButton, kit::kButtonPictureWidth).integer(), size);
      EXPECT_EQ(rt::get_control_property(app::kDivinationWindow, app::kCastButton, kit::kButtonPictureHeight).integer(), size);
      // At rest the hand is drawn as it was before the pointer ever came near.
      const auto now = frame(h, b);
      int differing = 0;
      for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != at_rest[i] ? 1 : 0;
      if (size == 90) {
        EXPECT_EQ(differing, 0);
      } else {
        EXPECT_GT(differing, 1000);
      }
    });
    EXPECT_EQ(harness::run_program(h), 0);
    std::vector<std::int64_t> widths;
    for (std::size_t i = writes_before_click; i < rec.writes.size(); ++i) {
      const apptest::Write& w = rec.writes[i];
      if (w.control == app::kCastButton && w.property == kit::kButtonPictureWidth) widths.push_back(w.integer);
    }
    EXPECT_EQ(widths, c.picture_widths);
  }
}

}  // namespace
