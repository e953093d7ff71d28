// Any value a caller can pass to the runtime and the kit meets a bounded cost and a clear
// outcome: pictures too large or not PNG, picture sizes, timer periods and opacities out of all
// proportion, places at the ends of int, texts of a megabyte. Cost shows here only through what
// the program does: the run comes back, the box stays empty, a size is held at its limit.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/count.h"
#include "harness.h"
#include "host/painter.h"
#include "kit/kit.h"
#include "runtime/timer.h"

namespace {

using harness::ms;
using host::Input;

constexpr rt::WindowId kWin{1};
constexpr std::uint32_t kGround = 0x0b0b0f;
constexpr std::uint32_t kRed = 0xC03020;
constexpr std::int64_t kTwo30 = std::int64_t{1} << 30;

// Bytes of a w by h picture of one colour (0xAARRGGBB), as PNG or as BMP.
std::vector<std::uint8_t> solid(int w, int h, std::uint32_t argb, bool png = true) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  // Room for a BMP, or for a PNG of one colour (deflate shrinks at most about a thousandfold).
  std::vector<std::uint8_t> buf(png ? std::size_t(w) * h / 256 + (1 << 16) : std::size_t(w) * h * 4 + 1024);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  EXPECT_EQ(png ? IMG_SavePNG_RW(s, rw, 0) : SDL_SaveBMP_RW(s, rw, 0), 0);
  buf.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return buf;
}

// A PNG of a few dozen bytes whose header claims w by h: its image data is missing.
std::vector<std::uint8_t> header_only_png(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto be32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  auto chunk = [&](const char* type, std::vector<std::uint8_t> data) {
    be32(static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : typed) {
      crc ^= b;
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    be32(crc ^ 0xFFFFFFFFu);
  };
  std::vector<std::uint8_t> ihdr;
  for (std::uint32_t v : {w, h}) {
    for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0});  // 8-bit grey, no interlace
  chunk("IHDR", ihdr);
  chunk("IDAT", {});
  chunk("IEND", {});
  return png;
}

rt::Value picture(const std::vector<std::uint8_t>& bytes) { return rt::Value::picture(bytes); }

rt::ControlTemplate control(int id, std::string_view type, host::Rect r, std::vector<rt::InitialProperty> props = {},
                            std::vector<rt::EventBinding> events = {}) {
  rt::ControlTemplate t;
  t.id = rt::ControlId{id};
  t.name = std::string(type) + std::to_string(id);
  t.type = std::string(type);
  t.left = r.x;
  t.top = r.y;
  t.width = r.w;
  t.height = r.h;
  t.properties = std::move(props);
  t.events = std::move(events);
  return t;
}

rt::TemplateSet window(int w, int h, std::vector<rt::ControlTemplate> controls) {
  return harness::one_window(kWin, w, h, std::move(controls));
}

void set(int control, int property, const rt::Value& v) {
  rt::set_control_property(kWin, rt::ControlId{control}, property, -1, v);
}
rt::Value get(int control, int property) { return rt::get_control_property(kWin, rt::ControlId{control}, property); }

Input key(host::Key k) {
  Input in;
  in.kind = Input::Kind::Key;
  in.key = k;
  return in;
}

Input pointer(int x, int y, Input::Kind kind = Input::Kind::PointerMove) {
  Input in;
  in.kind = kind;
  in.x = x;
  in.y = y;
  return in;
}

Input expose() {
  Input in;
  in.kind = Input::Kind::Expose;
  return in;
}

// --- Pictures ---

TEST(Pictures, TooLargeOrNotPngLeaveTheBoxEmpty) {
  constexpr int kMax = host::kMaxPictureSide;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool shows;
  };
  const Case cases[] = {
      {"a header that claims 60000 by 60000", header_only_png(60000, 60000), false},
      {"a header that claims 4294967295 square", header_only_png(0xFFFFFFFFu, 0xFFFFFFFFu), false},
      {"one pixel wider than the limit", solid(kMax + 1, 1, 0xFFC03020), false},
      {"one pixel higher than the limit", solid(1, kMax + 1, 0xFFC03020), false},
      {"a picture that is no PNG (BMP)", solid(16, 16, 0xFFC03020, false), false},
      {"as wide as the limit", solid(kMax, 2, 0xFFC03020), true},
      {"the largest picture, the limit each way", solid(kMax, kMax, 0xFFC03020), true},
  };
  const auto green = solid(16, 16, 0xFF20C040);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto templates = window(80, 100, {control(1, kit::kPictureEx, {10, 10, 45, 70},
                                                    {{kit::kPictureMode, 1}, {kit::kPicture, picture(green)}})});
    host::HeadlessHost h;
    std::uint32_t before = 0, after = 0;
    rt::Value read_back;
    h.at(ms(10), [&] {
      before = h.pixel(30, 40);
      set(1, kit::kPicture, picture(c.bytes));
      read_back = get(1, kit::kPicture);
    });
    h.at(ms(20), pointer(1, 1));  // a turn of the loop, so that the box is drawn again
    h.at(ms(30), [&] { after = h.pixel(30, 40); });
    EXPECT_EQ(harness::run_window(h, templates), 0);
    EXPECT_TRUE(h.error_boxes().empty());
    EXPECT_EQ(before, 0x20C040u);
    EXPECT_EQ(after, c.shows ? kRed : kGround);
    EXPECT_EQ(read_back, picture(c.bytes));
  }
}

// --- Button picture size ---

void on_no_event() { ADD_FAILURE() << "a control out of reach raised an event"; }

TEST(SuperbuttonEx, PictureSizeIsHeldAtTheLargestPicture) {
  // The button covers 50..179 each way; its caption is empty, so the picture alone shows.
  struct Case {
    std::int64_t w, h;
    std::vector<std::pair<int, int>> covered, bare;
  };
  const std::int64_t big = std::int64_t{1} << 31;
  const Case cases[] = {
      {90, 90, {{70, 70}, {150, 150}}, {{60, 60}, {170, 115}}},
      {1'000'000, 4, {{51, 114}, {178, 114}}, {{115, 100}, {115, 130}}},  // 4096 by 4 across the button
      {4'194'304, 1, {{51, 114}, {178, 114}}, {{115, 112}, {115, 116}}},  // one row, at 50 + 129 / 2
      {big, 90, {{51, 100}, {178, 130}}, {{115, 60}, {115, 170}}},
      {big * 4 + 7, 90, {{51, 100}, {178, 130}}, {{115, 60}, {115, 170}}},  // no wrapping round 32 bits
      {INT64_MAX, INT64_MAX, {{51, 51}, {178, 178}}, {}},
      {0, -5, {{51, 51}, {178, 178}}, {}},  // the picture's own size, 231 by 230
  };
  const auto red = solid(231, 230, 0xFFC03020);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " by " << c.h);
    const auto templates =
        window(230, 230, {control(1, kit::kSuperbuttonEx, {50, 50, 130, 130}, {{kit::kButtonPicture, picture(red)}},
                                  {{kit::kButtonClick, rt::handler(on_no_event)}})});
    host::HeadlessHost h;
    std::int64_t read_w = 0, read_h = 0;
    h.at(ms(10), [&] {
      set(1, kit::kButtonPictureWidth, c.w);
      set(1, kit::kButtonPictureHeight, c.h);
      read_w = get(1, kit::kButtonPictureWidth).integer();
      read_h = get(1, kit::kButtonPictureHeight).integer();
    });
    h.at(ms(20), expose());
    h.at(ms(30), [&] {
      for (auto [x, y] : c.covered) EXPECT_EQ(h.pixel(x, y), kRed) << x << "," << y;
      for (auto [x, y] : c.bare) EXPECT_EQ(h.pixel(x, y), kGround) << x << "," << y;
    });
    EXPECT_EQ(harness::run_window(h, templates), 0);
    EXPECT_EQ(read_w, c.w);  // a read gives back what was written
    EXPECT_EQ(read_h, c.h);
  }
}

// --- Timer period ---

TEST(Timer, PeriodIsHeldAtItsLongest) {
  constexpr std::int64_t kMax = rt::kTimerMaxPeriod;
  constexpr std::int64_t kNone = -1;
  struct Case {
    std::int64_t first, second;  // written at 10 ms and at 20 ms (kNone: not written)
    std::int64_t reads;          // the period read at 30 ms
    std::int64_t tick_ms;        // when the first tick comes (kNone: never)
  };
  const Case cases[] = {
      {std::int64_t{1} << 62, kNone, kMax, 10 + kMax},
      {INT64_MAX, kNone, kMax, 10 + kMax},
      {kMax + 1, kNone, kMax, 10 + kMax},
      {kMax, kNone, kMax, 10 + kMax},
      {std::int64_t{1} << 62, INT64_MAX, kMax, 10 + kMax},  // the same period again: the beat is kept
      {std::int64_t{1} << 62, kMax - 1, kMax - 1, 20 + kMax - 1},  // another period: started anew
      {INT64_MIN, kNone, 0, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
    host::HeadlessHost h;
    std::vector<host::Micros> ticks;
    const auto on_tick = [&] { ticks.push_back(h.now()); };
    rt::ControlTemplate timer = control(1, rt::kTimerType, {0, 0, 32, 32}, {}, {{rt::kTimerTick, rt::handler(on_tick)}});
    const auto templates = window(60, 60, {timer});
    std::int64_t reads = -1;
    h.at(ms(10), [&] { set(1, rt::kTimerPeriod, c.first); });
    if (c.second != kNone) h.at(ms(20), [&] { set(1, rt::kTimerPeriod, c.second); });
    h.at(ms(30), [&] { reads = get(1, rt::kTimerPeriod).integer(); });
    // Past the first tick (about 24.8 days on the virtual clock), then Escape.
    h.at(ms(kMax + 1000), key(host::Key::Escape));
    EXPECT_EQ(harness::run_window(h, templates), 0);
    EXPECT_EQ(reads, c.reads);
    if (c.tick_ms == kNone) {
      EXPECT_TRUE(ticks.empty());
    } else {
      EXPECT_EQ(ticks, std::vector<host::Micros>{ms(c.tick_ms)});
    }
  }
}

// --- Opacity ---

TEST(PictureEx, OpacityIsASigned32BitValueHeldAtTwoToThe30) {
  enum Drawn { kNone, kFull };
  struct Case {
    std::int64_t written, reads;
    Drawn drawn;
  };
  const Case cases[] = {
      {275, 275, kFull},
      {255, 255, kFull},
      {2147483623, kTwo30, kFull},
      {INT32_MAX, kTwo30, kFull},
      {(std::int64_t{1} << 32) - 5, -5, kNone},  // -5 from a 32-bit caller, high half 0
      {(std::int64_t{1} << 32) + 275, 275, kFull},  // only the low 32 bits count
      {INT64_MAX, -1, kNone},
      {INT64_MIN, 0, kNone},
      {-1000, -1000, kNone},
  };
  const auto red = solid(20, 20, 0xFFC03020);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const auto templates = window(60, 60, {control(1, kit::kPictureEx, {10, 10, 30, 30},
                                                   {{kit::kPictureMode, 1}, {kit::kPicture, picture(red)}})});
    host::HeadlessHost h;
    std::int64_t reads = 0;
    std::uint32_t px = 0;
    h.at(ms(10), [&] {
      set(1, kit::kPictureOpacity, c.written);
      reads = get(1, kit::kPictureOpacity).integer();
    });
    h.at(ms(20), expose());
    h.at(ms(30), [&] { px = h.pixel(25, 25); });
    EXPECT_EQ(harness::run_window(h, templates), 0);
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(px, c.drawn == kFull ? kRed : kGround);
  }
}

TEST(AppFade, AnyOpacityWrittenDuringAFadeStillEndsIt) {
  struct Case {
    std::int64_t written;  // into the ring's opacity, two ticks into the fade
    std::int32_t ends_at;  // the opacity read once the fade has stopped
  };
  const Case cases[] = {
      {2147483623, 1 << 30},  // the ring keeps 2^30; the next tick's 2^30 + 25 is held there too
      {INT32_MAX, 1 << 30},
      {INT64_MAX, 274},                            // -1: eleven more ticks, from -1 to 274
      {(std::int64_t{1} << 32) - 1, 274},          // the same -1 as a 32-bit caller passes it
      {230, 255},                                  // an ordinary value: one more tick
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    host::HeadlessHost h;
    std::int32_t opacity = 0;
    std::int64_t period = -1;
    h.at(ms(10), [] { app::cast_lot(1, 1, 1); });
    // The count of 1, 1, 1 takes 600 ms; the fade ticks every 100 ms from then.
    h.at(ms(10 + 600 + 250), [&] {
      rt::set_control_property(app::kDivinationWindow, app::kRing, kit::kPictureOpacity, -1, c.written);
    });
    h.at(ms(10000), [&] {
      opacity = rt::get_control_property(app::kDivinationWindow, app::kRing, kit::kPictureOpacity).low32();
      period = rt::get_control_property(app::kDivinationWindow, app::kFadeTimer, app::kTimerPeriod).integer();
    });
    EXPECT_EQ(harness::run_program(h), 0);
    EXPECT_EQ(opacity, c.ends_at);
    EXPECT_EQ(period, 0);
  }
}

// --- Places at the ends of int ---

TEST(Rect, ArithmeticHoldsAtTheEndsOfInt) {
  using host::Rect;
  struct Case {
    Rect a, b;
    int right, bottom;  // of a
    Rect united, intersected;
    bool contains;  // a contains b's top-left corner
  };
  const Case cases[] = {
      {{10, 20, 30, 40}, {25, 30, 100, 5}, 40, 60, {10, 20, 115, 40}, {25, 30, 15, 5}, true},
      {{INT_MAX - 5, 0, 100, 10}, {INT_MAX - 1, 5, 1, 1}, INT_MAX, 10, {INT_MAX - 5, 0, 100, 10}, {INT_MAX - 1, 5, 1, 1},
       true},
      {{0, INT_MAX - 5, 10, INT_MAX}, {0, 0, 650, 891}, 10, INT_MAX, {0, 0, 650, INT_MAX}, {}, false},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 650, 891}, -1, -1, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {}, false},
      {{INT_MIN, 0, INT_MAX, 10}, {INT_MAX - 10, 0, 10, 10}, -1, 10, {INT_MIN, 0, INT_MAX, 10}, {}, false},
      {{-1000, -1000, INT_MAX, INT_MAX}, {0, 0, 650, 891}, INT_MAX - 1000, INT_MAX - 1000,
       {-1000, -1000, INT_MAX, INT_MAX}, {0, 0, 650, 891}, true},
      {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, 1, 1}, INT_MAX, INT_MAX,
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " " << c.a.w << "x" << c.a.h);
    EXPECT_EQ(c.a.right(), c.right);
    EXPECT_EQ(c.a.bottom(), c.bottom);
    EXPECT_EQ(host::united(c.a, c.b), c.united);
    EXPECT_EQ(host::intersected(c.a, c.b), c.intersected);
    EXPECT_EQ(c.a.contains(c.b.x, c.b.y), c.contains);
  }
}

TEST(Controls, MovedToTheEndsOfIntDrawOnlyWhereTheyMeetTheWindow) {
  struct Case {
    host::Rect place;
    bool meets;  // the controls cover the window: the picture shows, a click clicks the button
  };
  const Case cases[] = {
      {{INT_MAX - 5, 10, 100, 50}, false},
      {{10, INT_MAX - 5, 50, 100}, false},
      {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, false},
      {{INT_MIN, 10, INT_MAX, 50}, false},
      {{-1000, -1000, INT_MAX, INT_MAX}, true},
  };
  const auto red = solid(20, 20, 0xFFC03020);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.place.x << "," << c.place.y << " " << c.place.w << "x" << c.place.h);
    int clicks = 0;
    const auto templates = window(
        100, 80,
        {control(1, kit::kPictureEx, {0, 0, 10, 10}, {{kit::kPictureMode, 1}, {kit::kPicture, picture(red)}}),
         control(2, kit::kSuperbuttonEx, {0, 0, 10, 10},
                 {{kit::kButtonCaption, rt::Value::text("cast")}, {kit::kButtonPicture, picture(red)}},
                 {{kit::kButtonClick, rt::handler([&clicks] { ++clicks; })}}),
         control(3, kit::kLabelEx, {0, 0, 10, 10}, {{kit::kLabelCaption, rt::Value::text("a label")}})});
    host::HeadlessHost h;
    std::uint32_t centre = 0;
    h.at(ms(10), [&] {
      for (int id : {1, 2, 3}) {
        // Moved far first, so that no step between lies on the window.
        set(id, rt::kPropLeft, INT_MIN);
        set(id, rt::kPropWidth, c.place.w);
        set(id, rt::kPropHeight, c.place.h);
        set(id, rt::kPropTop, c.place.y);
        set(id, rt::kPropLeft, c.place.x);
      }
      set(2, kit::kButtonPicture, picture({}));  // the button's own picture would cover the box's
      set(3, kit::kLabelCaption, rt::Value::text(""));
    });
    h.at(ms(20), pointer(50, 40));
    h.at(ms(20), pointer(50, 40, Input::Kind::PointerPress));
    h.at(ms(20), pointer(99, 79, Input::Kind::PointerRelease));
    h.at(ms(30), expose());
    h.at(ms(40), [&] { centre = h.pixel(50, 40); });
    EXPECT_EQ(harness::run_window(h, templates), 0);
    EXPECT_TRUE(h.error_boxes().empty());
    EXPECT_EQ(clicks, c.meets ? 1 : 0);
    if (c.meets) {
      EXPECT_NE(centre, kGround);  // the picture, under the button's glow
    } else {
      EXPECT_EQ(centre, kGround);
    }
  }
}

// --- Texts ---

// GBK text of n bytes or a little more: the characters 小吉 and a space, over and over, with a
// CR LF every line_every bytes (0: one line).
std::string long_text(std::size_t n, std::size_t line_every) {
  std::string s;
  while (s.size() < n) {
    s += "\xd0\xa1\xbc\xaa ";
    if (line_every != 0 && s.size() % line_every < 5) s += "\r\n";
  }
  return s;
}

TEST(Texts, LongTextsDrawInTheirBoxOnly) {
  struct Case {
    const char* what;
    std::string_view type;
    int caption_property;
    std::string text;
  };
  const Case cases[] = {
      {"a label of 64 KiB on one line", kit::kLabelEx, kit::kLabelCaption, long_text(64 * 1024, 0)},
      {"a label of 64 KiB in lines", kit::kLabelEx, kit::kLabelCaption, long_text(64 * 1024, 200)},
      {"a label of 64 KiB of control characters", kit::kLabelEx, kit::kLabelCaption, std::string(64 * 1024, '\x01')},
      {"a button caption of 1 MiB", kit::kSuperbuttonEx, kit::kButtonCaption, long_text(1024 * 1024, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const host::Rect box{20, 20, 200, 80};
    const auto templates = window(240, 120, {control(1, c.type, box)});
    host::HeadlessHost h;
    std::vector<std::uint32_t> frames[2];
    auto frame = [&] {
      std::vector<std::uint32_t> px;
      for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) px.push_back(h.pixel(x, y));
      return px;
    };
    h.at(ms(10), [&] { set(1, c.caption_property, rt::Value::text(c.text)); });
    h.at(ms(20), expose());
    h.at(ms(30), [&] { frames[0] = frame(); });
    h.at(ms(40), expose());
    h.at(ms(50), [&] { frames[1] = frame(); });
    EXPECT_EQ(harness::run_window(h, templates), 0);
    EXPECT_EQ(frames[0], frames[1]);  // drawn again from what was kept, the same
    bool drawn = false;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 240; ++x) {
        const std::uint32_t px = frames[0][std::size_t(y) * 240 + x];
        if (!box.contains(x, y)) {
          ASSERT_EQ(px, kGround) << x << "," << y;
        }
        drawn = drawn || px != kGround;
      }
    }
    EXPECT_EQ(drawn, c.text[0] != '\x01');
  }
}

// A label shows the same whether its caption ends after the lines that fill the box or runs
// on for 64 KiB: the lines past the box are never drawn.
TEST(Texts, ALabelLooksTheSameWhateverFollowsTheLinesThatFillIt) {
  const std::string whole = long_text(64 * 1024, 0);
  const std::string start = whole.substr(0, 600);  // some eight lines of the 592-pixel label
  std::vector<std::uint32_t> frames[2];
  for (int i = 0; i < 2; ++i) {
    const auto templates = window(650, 120, {control(1, kit::kLabelEx, {32, 20, 592, 80},
                                                     {{kit::kLabelCaption, rt::Value::text(i == 0 ? start : whole)}})});
    host::HeadlessHost h;
    h.at(ms(10), [&] {
      for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 650; ++x) frames[i].push_back(h.pixel(x, y));
    });
    EXPECT_EQ(harness::run_window(h, templates), 0);
  }
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_NE(frames[0], std::vector<std::uint32_t>(frames[0].size(), kGround));
}

// A string longer than the painter draws is measured as the part it draws.
TEST(Texts, AStringIsMeasuredUpToTheMostThatIsDrawn) {
  host::HeadlessHost h;
  auto& p = h.painter();
  const std::string utf8 = [] {
    std::string s;
    while (s.size() < 3 * host::kMaxTextBytes) s += "小吉 ";
    return s;
  }();
  // The limit falls inside a character: the cut goes before it.
  std::size_t cut = host::kMaxTextBytes;
  while ((static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
  const int whole = p.text_width(host::Face::Song, 16, utf8);
  EXPECT_EQ(whole, p.text_width(host::Face::Song, 16, utf8.substr(0, cut)));
  EXPECT_GT(whole, p.text_width(host::Face::Song, 16, utf8.substr(0, cut - 7)));
}

}  // namespace
