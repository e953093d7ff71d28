// The count: the walk around the palaces, its outcome and its pace, on the headless
// host's virtual clock. cast_lot is called from probes inside the running program.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/count.h"
#include "app/palaces.h"
#include "app/texts.h"
#include "app_recorder.h"
#include "harness.h"

namespace {

using apptest::Micros;
using apptest::Recorder;
using apptest::Shown;
using apptest::Write;
using harness::ms;

// Runs the program with one probe, shortly after the window has opened.
int run_with(host::HeadlessHost& h, std::function<void()> probe) {
  h.at(ms(10), std::move(probe));
  return harness::run_program(h);
}

int count_of(const std::vector<Write>& writes, Shown s) {
  return static_cast<int>(std::count_if(writes.begin(), writes.end(), [s](const Write& w) { return w.shown == s; }));
}

struct Walk {
  int month, day, period;
  std::vector<int> flashes;
  int outcome;
};

std::vector<int> repeat(std::vector<int> v, int times) {
  std::vector<int> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), v.begin(), v.end());
  return out;
}

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(AppCount, WorkedWalks) {
  const std::vector<int> ring = {1, 2, 3, 4, 5, 6};
  const Walk walks[] = {
      {1, 1, 1, {1, 1, 1}, 1},
      {2, 3, 4, {1, 2, 2, 3, 4, 4, 5, 6, 1}, 1},
      {5, 2, 1, {1, 2, 3, 4, 5, 5, 6, 6}, 6},
      {6, 1, 1, {1, 2, 3, 4, 5, 6, 6, 6}, 6},
      {12, 31, 12,
       join({repeat(ring, 2), {6}, repeat(ring, 5), {6}, ring, {1, 2, 3, 4, 5}}),
       5},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(::testing::Message() << walk.month << "/" << walk.day << "/" << walk.period);
    host::HeadlessHost h;
    Recorder rec(h);
    EXPECT_EQ(run_with(h, [&] { app::cast_lot(walk.month, walk.day, walk.period); }), 0);
    EXPECT_EQ(rec.flashes(), walk.flashes);
    EXPECT_EQ(rec.marks(), std::vector<int>{walk.outcome});
    // The outcome box and the label show the outcome palace's picture and verse.
    const auto pictures = rec.of(app::kOutcomeBox, kit::kPicture);
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(pictures.back().outcome, walk.outcome);
    const auto captions = rec.of(app::kVerseLabel, kit::kLabelCaption);
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back().text, app::kVerses[walk.outcome - 1]);
  }
}

// Counts the click never passes: an empty phase still steps the position back, so a step
// can fall on 0 or below, which flashes nothing, and the outcome can lie outside 1..6,
// which marks nothing but still starts the fade.
TEST(AppCount, EmptyPhasesStillStepBack) {
  struct Case {
    int month, day, period;
    std::vector<int> flashes, marks;
  };
  const Case cases[] = {
      {0, 0, 3, {1}, {1}},  // positions -1, 0, 1
      {0, 0, 2, {}, {}},    // positions -1, 0; the outcome 0
      {1, 0, 1, {1}, {}},   // positions 1, then 0 after two steps back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.month << "/" << c.day << "/" << c.period);
    host::HeadlessHost h;
    Recorder rec(h);
    Micros took = 0;
    run_with(h, [&] {
      const Micros start = h.now();
      app::cast_lot(c.month, c.day, c.period);
      took = h.now() - start;
    });
    EXPECT_EQ(rec.flashes(), c.flashes);
    EXPECT_EQ(rec.marks(), c.marks);
    // Every step pauses, flashed or not; the fade starts whatever the outcome.
    const int steps = std::max(c.month, 0) + std::max(c.day, 0) + std::max(c.period, 0);
    EXPECT_GE(took, ms(50) * steps + ms(150) * static_cast<Micros>(c.flashes.size()));
    const auto periods = rec.of(app::kFadeTimer, app::kTimerPeriod);
    ASSERT_FALSE(periods.empty());
    EXPECT_EQ(periods.front().integer, 100);
  }
}

// The closed form: step k (1-based) of the whole walk, and the final palace.
int closed_step(int k, int month, int day) {
  const int s = k <= month ? 0 : (k <= month + day ? 1 : 2);
  return (k - 1 - s) % 6 + 1;
}

TEST(AppCount, EveryCombinationEndsOnTheClosedFormsPalace) {
  host::HeadlessHost h;
  Recorder rec(h);
  int checked = 0;
  const int code = run_with(h, [&] {
    // Drawing 150,000 flashes would take most of the time: the controls are hidden, which
    // the count neither reads nor changes.
    for (rt::ControlId c : {app::kSkin, app::kDaAnBox, app::kLiuLianBox, app::kSuXiBox, app::kChiKouBox,
                            app::kXiaoJiBox, app::kKongWangBox, app::kOutcomeBox}) {
      rt::set_control_property(app::kDivinationWindow, c, rt::kPropVisible, -1, 0);
    }
    rec.writes.clear();
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= 31; ++d) {
        for (int p = 1; p <= 12; ++p) {
          rec.writes.clear();
          app::cast_lot(m, d, p);
          std::vector<int> expected;
          for (int k = 1; k <= m + d + p; ++k) expected.push_back(closed_step(k, m, d));
          const auto marks = rec.marks();
          // Every highlight goes to a palace box, one per step.
          const bool ok = rec.flashes() == expected && count_of(rec.writes, Shown::Highlight) == m + d + p &&
                          marks == std::vector<int>{(m + d + p - 3) % 6 + 1};
          EXPECT_TRUE(ok) << m << "/" << d << "/" << p;
          ++checked;
        }
      }
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(checked, 12 * 31 * 12);
}

TEST(AppCount, ResetClearsInOrderAndLeavesTheTimer) {
  host::HeadlessHost h;
  Recorder rec(h);
  run_with(h, [&] { app::cast_lot(1, 1, 1); });
  ASSERT_GE(rec.writes.size(), 9u);
  const std::vector<Write> reset(rec.writes.begin(), rec.writes.begin() + 9);
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(apptest::palace_of(reset[n].control), n + 1);
    EXPECT_EQ(reset[n].shown, Shown::Empty);
  }
  EXPECT_EQ(reset[6].control, app::kRing);
  EXPECT_EQ(reset[6].property, kit::kPictureVisible);
  EXPECT_EQ(reset[6].integer, 0);
  EXPECT_EQ(reset[7].control, app::kVerseLabel);
  EXPECT_EQ(reset[7].text, "");
  EXPECT_EQ(reset[8].control, app::kOutcomeBox);
  EXPECT_EQ(reset[8].shown, Shown::Empty);
  // The timer is written only by the outcome, after the walk.
  const auto periods = rec.of(app::kFadeTimer, app::kTimerPeriod);
  ASSERT_FALSE(periods.empty());
  EXPECT_GE(periods.front().time, rec.of(app::kOutcomeBox, kit::kPicture).back().time);
}

TEST(AppCount, PaceOfTheWalk) {
  const int counts[][3] = {{1, 1, 1}, {2, 3, 4}, {12, 31, 12}};
  for (const auto& c : counts) {
    SCOPED_TRACE(::testing::Message() << c[0] << "/" << c[1] << "/" << c[2]);
    host::HeadlessHost h;
    Recorder rec(h);
    run_with(h, [&] { app::cast_lot(c[0], c[1], c[2]); });
    std::vector<Write> boxes;
    for (const Write& w : rec.writes) {
      if (apptest::palace_of(w.control) != 0 && w.property == kit::kPicture) boxes.push_back(w);
    }
    // After the reset's six writes: highlight, empty, highlight, empty, ..., then the mark.
    const int steps = c[0] + c[1] + c[2];
    ASSERT_EQ(boxes.size(), 6u + 2 * steps + 1);
    for (int s = 0; s < steps; ++s) {
      const Write& on = boxes[6 + 2 * s];
      const Write& off = boxes[6 + 2 * s + 1];
      ASSERT_EQ(on.shown, Shown::Highlight);
      ASSERT_EQ(off.shown, Shown::Empty);
      EXPECT_EQ(off.control, on.control);
      EXPECT_GE(off.time - on.time, ms(150)) << "step " << s + 1;
      const Write& next = boxes[6 + 2 * s + 2];  // the next highlight, or the mark
      EXPECT_GE(next.time - off.time, ms(50)) << "step " << s + 1;
    }
    EXPECT_GE(boxes.back().time - boxes.front().time, ms(200) * steps);
  }
}

}  // namespace
