// The outcome's fade: the ring's opacity tick by tick on the virtual clock, the timer's
// stop, and a count begun while a fade still runs.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/count.h"
#include "app/pause.h"
#include "app_recorder.h"
#include "harness.h"
#include "host/sdl/sdl_painter.h"

namespace {

using apptest::Micros;
using apptest::Recorder;
using apptest::Write;
using harness::ms;

std::vector<std::int64_t> integers(const std::vector<Write>& writes) {
  std::vector<std::int64_t> out;
  for (const Write& w : writes) out.push_back(w.integer);
  return out;
}

// Every time the ring is shown, the write just before it set its opacity to 0.
void expect_shown_only_from_zero(const std::vector<Write>& writes) {
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const Write& w = writes[i];
    if (w.control != app::kRing || w.property != kit::kPictureVisible || w.integer == 0) continue;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(writes[i - 1].control, app::kRing);
    EXPECT_EQ(writes[i - 1].property, kit::kPictureOpacity);
    EXPECT_EQ(writes[i - 1].integer, 0);
  }
}

TEST(AppFade, ElevenTicksToOpaqueThenStops) {
  host::HeadlessHost h;
  Recorder rec(h);
  std::vector<std::int32_t> read_back;
  h.at(ms(10), [] { app::cast_lot(1, 1, 1); });
  // Read the ring's opacity 50 ms after each tick's beat, and long after the last.
  for (int tick = 1; tick <= 14; ++tick) {
    h.at(ms(10 + 600 + 100 * tick + 50), [&] {
      read_back.push_back(
          rt::get_control_property(app::kDivinationWindow, app::kRing, kit::kPictureOpacity).low32());
    });
  }
  h.at(ms(5000), [&] {
    EXPECT_EQ(rt::get_control_property(app::kDivinationWindow, app::kRing, kit::kPictureOpacity).low32(), 275);
    EXPECT_EQ(rt::get_control_property(app::kDivinationWindow, app::kFadeTimer, app::kTimerPeriod).low32(), 0);
  });
  EXPECT_EQ(harness::run_program(h), 0);

  const auto opacity = rec.of(app::kRing, kit::kPictureOpacity);
  EXPECT_EQ(integers(opacity), (std::vector<std::int64_t>{0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275}));
  for (std::size_t t = 1; t < opacity.size(); ++t) {
    EXPECT_EQ(opacity[t].time - opacity[0].time, ms(100) * static_cast<Micros>(t)) << "tick " << t;
  }
  EXPECT_EQ(integers(rec.of(app::kFadeTimer, app::kTimerPeriod)), (std::vector<std::int64_t>{100, 0}));
  ASSERT_FALSE(rec.of(app::kFadeTimer, app::kTimerPeriod).empty());
  EXPECT_EQ(rec.of(app::kFadeTimer, app::kTimerPeriod).back().time, opacity.back().time);
  // The read-backs: 25 .. 250, then 275 and no more ticks.
  ASSERT_EQ(read_back.size(), 14u);
  for (int tick = 1; tick <= 14; ++tick) EXPECT_EQ(read_back[tick - 1], 25 * std::min(tick, 11));
  expect_shown_only_from_zero(rec.writes);
}

TEST(AppFade, CountBegunWhileAFadeRuns) {
  host::HeadlessHost h;
  Recorder rec(h);
  std::size_t second_count_starts = 0;
  h.at(ms(10), [&] { app::cast_lot(1, 1, 1); });
  // Three ticks into the fade, a second count of nine steps (at least 1.8 s).
  h.at(ms(10 + 600 + 350), [&] {
    second_count_starts = rec.writes.size();
    app::cast_lot(2, 3, 4);
  });
  EXPECT_EQ(harness::run_program(h), 0);

  const std::vector<Write> during(rec.writes.begin() + static_cast<std::ptrdiff_t>(second_count_starts),
                                  rec.writes.end());
  // The ring is hidden at once; its fade goes on unseen to 275, which stops the timer,
  // before the second outcome starts it again from 0.
  std::vector<std::int64_t> opacity, period, visible;
  for (const Write& w : during) {
    if (w.control == app::kRing && w.property == kit::kPictureOpacity) opacity.push_back(w.integer);
    if (w.control == app::kRing && w.property == kit::kPictureVisible) visible.push_back(w.integer);
    if (w.control == app::kFadeTimer) period.push_back(w.integer);
  }
  EXPECT_EQ(opacity, (std::vector<std::int64_t>{100, 125, 150, 175, 200, 225, 250, 275,  // hidden
                                                0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275}));
  EXPECT_EQ(visible, (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(period, (std::vector<std::int64_t>{0, 100, 0}));
  expect_shown_only_from_zero(rec.writes);
}

// Work that would make a frame late is done before: the ring is decoded and scaled once the
// first frame is up, and no picture is decoded twice however often it is set.
TEST(AppFade, TheRingIsReadyBeforeItShowsAndNoPictureDecodesTwice) {
  host::HeadlessHost h;
  const auto& painter = dynamic_cast<const host::SdlPainter&>(h.painter());
  struct Work {
    int decodes, scales;
    bool operator==(const Work&) const = default;
  };
  std::vector<Work> work;
  const auto note = [&] { work.push_back({painter.decodes(), painter.scales()}); };
  h.at(ms(1), note);
  // Two long counts, each of 55 flashes, then another outcome; each fades the ring in.
  h.at(ms(10), [&] {
    for (const auto [month, day, period] : {std::array{12, 31, 12}, std::array{12, 31, 12}, std::array{1, 1, 1}}) {
      app::cast_lot(month, day, period);
      app::pause_pumping_messages(1200);
      note();
    }
  });
  EXPECT_EQ(harness::run_program(h), 0);
  ASSERT_EQ(work.size(), 4u);
  const auto text = [](const Work& w) {
    return std::to_string(w.decodes) + " decoded, " + std::to_string(w.scales) + " scaled";
  };
  // At start: the artwork, the close button in its three states, the hand and the ring; the
  // hand scaled to 90 by 90 and the ring to 300 by 300.
  EXPECT_EQ(text(work[0]), text({6, 2}));
  // The first count adds the highlight, the mark and the outcome 小吉; the highlight and the
  // mark are scaled to the palace boxes. The fade needs nothing new.
  EXPECT_EQ(text(work[1]), text({9, 4}));
  // The same count again needs nothing new either.
  EXPECT_EQ(text(work[2]), text(work[1]));
  // Another outcome, 大安, is the one new picture.
  EXPECT_EQ(text(work[3]), text({10, 4}));
}

}  // namespace
