// Events inside a running count: a second click, a pick, the window's close, and a storm
// of clicks against the bound on nested counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/cast_button.h"
#include "app/texts.h"
#include "app_recorder.h"
#include "app_user.h"
#include "harness.h"

namespace {

using apptest::Micros;
using apptest::Recorder;
using apptest::Shown;
using harness::ms;

// Picks month, day and period by keys, finished by 400 ms.
void pick_all(host::HeadlessHost& h, int month, int day, int period) {
  apptest::pick_by_keys(h, ms(100), apptest::kMonthList, month);
  apptest::pick_by_keys(h, ms(200), apptest::kDayList, day);
  apptest::pick_by_keys(h, ms(300), apptest::kPeriodList, period);
}

bool box_shows(rt::ControlId box, std::string_view asset) {
  const rt::Value v = rt::get_control_property(app::kDivinationWindow, box, kit::kPicture);
  return apptest::same_bytes(v.picture_bytes(), assets::get(asset));
}

TEST(AppReentry, ClickInsideAFlashRunsANestedCountFirst) {
  host::HeadlessHost h;
  Recorder rec(h);
  pick_all(h, 2, 3, 4);  // walks 1 2 2 3 4 4 5 6 1, ends on 1
  const Micros t = ms(1000);
  apptest::click_cast(h, t);
  // During the first flash, the period changes to 子时: 2/3/1 walks 1 2 2 3 4 4, ends on 4.
  apptest::pick_by_click(h, t + ms(20), apptest::kPeriodList, 1);
  // Inside the outer count's last flash (its ninth step, on palace 1), a second click.
  apptest::click_cast(h, t + ms(1600) + ms(50));
  h.at(ms(6000), [&] {
    // Both palaces keep their mark; the label and the outcome box show the outer count's.
    EXPECT_TRUE(box_shows(app::kDaAnBox, "selected.png"));
    EXPECT_TRUE(box_shows(app::kChiKouBox, "selected.png"));
    for (rt::ControlId other : {app::kLiuLianBox, app::kSuXiBox, app::kXiaoJiBox, app::kKongWangBox}) {
      EXPECT_TRUE(rt::get_control_property(app::kDivinationWindow, other, kit::kPicture).picture_bytes().empty());
    }
    EXPECT_TRUE(box_shows(app::kOutcomeBox, "outcome_1.png"));
    EXPECT_EQ(rt::get_control_property(app::kDivinationWindow, app::kVerseLabel, kit::kLabelCaption).text_bytes(),
              app::kVerses[0]);
  });
  EXPECT_EQ(harness::run_program(h), 0);
  EXPECT_EQ(rec.flashes(), (std::vector<int>{1, 2, 2, 3, 4, 4, 5, 6, 1,  // the outer count, up to the click
                                             1, 2, 2, 3, 4, 4}));        // the nested count
  EXPECT_EQ(rec.marks(), (std::vector<int>{4, 1}));  // innermost first
  // The nested count cleared the outer one's highlight, and the outer count cleared its
  // box once more when its interrupted flash ended.
  const auto box1 = rec.of(app::kDaAnBox, kit::kPicture);
  ASSERT_GE(box1.size(), 3u);
  EXPECT_EQ(box1[box1.size() - 2].shown, Shown::Empty);
  EXPECT_EQ(box1.back().shown, Shown::Selected);
}

TEST(AppReentry, ClosingDuringACountEndsAtOnce) {
  host::HeadlessHost h;
  Recorder rec(h);
  int exit_calls = 0;
  pick_all(h, 12, 31, 12);
  // The program's exit routine does nothing that can be seen: count its calls instead.
  h.at(ms(500), [&exit_calls] { rt::register_exit_routine([&exit_calls] { ++exit_calls; }); });
  apptest::click_cast(h, ms(1000));
  apptest::key_at(h, ms(1000) + ms(500), host::Key::Escape);
  std::size_t writes_at_close = 0;
  h.at(ms(1000) + ms(490), [&] { writes_at_close = rec.writes.size(); });
  EXPECT_EQ(harness::run_program(h), 0);
  EXPECT_EQ(exit_calls, 1);
  EXPECT_FALSE(h.window_open());
  EXPECT_TRUE(h.error_boxes().empty());
  EXPECT_EQ(rec.flashes(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(rec.marks().empty());
  EXPECT_EQ(rec.writes.size(), writes_at_close);
  for (const auto& w : rec.writes) {
    EXPECT_FALSE(w.control == app::kRing && w.property == kit::kPictureVisible && w.integer != 0);
    EXPECT_FALSE(w.control == app::kOutcomeBox && w.shown == Shown::Outcome);
  }
}

TEST(AppReentry, AStormOfClicksNestsNoDeeperThanTheBound) {
  host::HeadlessHost h;
  Recorder rec(h);
  pick_all(h, 1, 1, 1);  // 600 ms a count
  const Micros t = ms(1000);
  for (int i = 0; i <= 40; ++i) apptest::click_cast(h, t + ms(10) * i);
  // Once the storm has passed, a click casts again.
  apptest::click_cast(h, ms(5000));
  EXPECT_EQ(harness::run_program(h), 0);
  // A count begins with its reset (the ring hidden) and ends with its outcome (the timer
  // set going).
  int depth = 0, deepest = 0, counts = 0;
  for (const auto& w : rec.writes) {
    if (w.control == app::kRing && w.property == kit::kPictureVisible && w.integer == 0) {
      ++counts;
      deepest = std::max(deepest, ++depth);
    }
    if (w.control == app::kFadeTimer && w.integer == 100) --depth;
  }
  EXPECT_EQ(deepest, app::kMaxNestedCounts);
  EXPECT_EQ(counts, app::kMaxNestedCounts + 1);
  EXPECT_EQ(depth, 0);
}

}  // namespace
