// The headless host's own behaviour: its virtual clock, the order of scripted input and
// probes, the idle close, and the painter it shares with the real window.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "host/headless/headless_host.h"
#include "host/sdl/sdl_painter.h"

namespace {

using host::HeadlessHost;
using host::Input;
using host::Rect;

constexpr std::uint32_t kGround = 0x0b0b0f;

Input key(host::Key k) {
  Input in;
  in.kind = Input::Kind::Key;
  in.key = k;
  return in;
}

// PNG bytes of a w by h picture of one colour (0xAARRGGBB).
std::vector<std::uint8_t> solid_png(int w, int h, std::uint32_t argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  std::vector<std::uint8_t> buf(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), int(buf.size()));
  EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
  buf.resize(std::size_t(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return buf;
}

host::WindowSpec window(int w, int h) {
  host::WindowSpec wanted;
  wanted.width = w;
  wanted.height = h;
  return wanted;
}

TEST(HeadlessClock, JumpsToTheDeadlineOrClosesWhenIdleForEver) {
  HeadlessHost h;
  EXPECT_EQ(h.now(), 0);
  EXPECT_FALSE(h.wait_input(150'000));
  EXPECT_EQ(h.now(), 150'000);
  EXPECT_FALSE(h.wait_input(100'000));  // a deadline already past: the clock does not go back
  EXPECT_EQ(h.now(), 150'000);

  h.idle_close_after = 2'000'000;
  const auto in = h.wait_input(host::kForever);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->kind, Input::Kind::CloseRequest);
  EXPECT_EQ(h.now(), 2'150'000);
}

TEST(HeadlessClock, DeliversScriptInTimeOrderRunningProbesOnTheWay) {
  HeadlessHost h;
  std::vector<std::string> seen;
  // Added out of order; equal times keep the order in which they were added.
  h.at(300, key(host::Key::End));
  h.at(100, [&] { seen.push_back("probe@" + std::to_string(h.now())); });
  h.at(200, key(host::Key::Up));
  h.at(200, key(host::Key::Down));
  h.at(250, [&] { seen.push_back("probe@" + std::to_string(h.now())); });

  auto next = [&](host::Micros deadline) {
    const auto in = h.wait_input(deadline);
    seen.push_back(in ? "key" + std::to_string(int(in->key)) + "@" + std::to_string(h.now())
                      : "none@" + std::to_string(h.now()));
  };
  next(50);    // nothing due yet
  next(1000);  // the probe at 100 runs inside the wait, which then returns so that the
               // program can look at its timers again
  next(1000);  // Up comes at 200
  next(1000);  // Down, at the same time
  next(260);   // the probe at 250 runs
  next(260);   // End at 300 is beyond the deadline
  next(host::kForever);  // End, though the program waits for ever

  const std::vector<std::string> expected = {"none@50",  "probe@100", "none@100", "key2@200", "key3@200",
                                             "probe@250", "none@250", "none@260", "key7@300"};
  EXPECT_EQ(seen, expected);
}

TEST(HeadlessClock, ClickIsMovePressReleaseAndLateInputKeepsTheClock) {
  HeadlessHost h;
  h.click_at(1000, 5, 6);
  std::vector<Input::Kind> kinds;
  while (auto in = h.wait_input(4000)) {
    EXPECT_EQ(h.now(), 1000);
    EXPECT_EQ(in->x, 5);
    EXPECT_EQ(in->y, 6);
    kinds.push_back(in->kind);
  }
  EXPECT_EQ(kinds, (std::vector{Input::Kind::PointerMove, Input::Kind::PointerPress, Input::Kind::PointerRelease}));
  EXPECT_EQ(h.now(), 4000);

  // Scripted for a time already past (the program was busy): it comes at once, the clock stays.
  h.at(2500, key(host::Key::Escape));
  const auto late = h.wait_input(5000);
  ASSERT_TRUE(late);
  EXPECT_EQ(late->key, host::Key::Escape);
  EXPECT_EQ(h.now(), 4000);
}

TEST(HeadlessPointer, IsWhereTheLastDeliveredPointerInputPutIt) {
  HeadlessHost h;
  std::string why_not;
  EXPECT_EQ(h.pointer_position(), std::nullopt);  // no window yet
  ASSERT_TRUE(h.open_window(window(100, 80), why_not));
  EXPECT_EQ(h.pointer_position(), std::nullopt);  // never came in
  const auto at = [](Input::Kind kind, int x, int y) {
    Input in;
    in.kind = kind;
    in.x = x;
    in.y = y;
    return in;
  };
  struct Step {
    Input input;
    std::optional<host::Point> then;
  };
  const Step steps[] = {
      {at(Input::Kind::PointerMove, 10, 20), host::Point{10, 20}},
      {at(Input::Kind::PointerPress, 11, 21), host::Point{11, 21}},
      {at(Input::Kind::Wheel, 12, 22), host::Point{12, 22}},
      {key(host::Key::Down), host::Point{12, 22}},
      {at(Input::Kind::PointerRelease, 99, 79), host::Point{99, 79}},
      {at(Input::Kind::PointerMove, 100, 40), std::nullopt},  // beyond the window's right edge
      {at(Input::Kind::PointerMove, 5, 5), host::Point{5, 5}},
      {at(Input::Kind::PointerLeave, 5, 5), std::nullopt},
  };
  host::Micros t = 1000;
  for (const Step& s : steps) h.at(t++, s.input);
  // Scripted but not yet delivered, the input has not moved the pointer.
  EXPECT_EQ(h.pointer_position(), std::nullopt);
  for (const Step& s : steps) {
    ASSERT_TRUE(h.wait_input(t));
    EXPECT_EQ(h.pointer_position(), s.then) << "after input at " << h.now();
  }
  h.close_window();
  EXPECT_EQ(h.pointer_position(), std::nullopt);
}

TEST(HeadlessPainter, DecodesNothingFromBytesThatAreNoPicture) {
  HeadlessHost h;
  const auto png = assets::get("highlight.png");
  ASSERT_FALSE(png.empty());
  const std::vector<std::uint8_t> garbage = {0x13, 0x37, 0x00, 0xff, 'P', 'N', 'G', 0, 1, 2, 3};
  const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + 60);
  const std::vector<std::uint8_t> bad_body = [&] {
    std::vector<std::uint8_t> v(png.begin(), png.end());
    for (std::size_t i = 40; i < v.size(); i += 7) v[i] ^= 0x5a;
    return v;
  }();
  for (const auto& bytes : {std::vector<std::uint8_t>{}, garbage, truncated, bad_body}) {
    EXPECT_EQ(h.painter().decode_png(bytes), nullptr) << bytes.size() << " bytes";
  }
  const auto image = h.painter().decode_png(png);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 57);
  EXPECT_EQ(image->height(), 110);
  EXPECT_EQ(h.painter().decode_png(png), image);  // the same bytes, while alive, decode once
}

TEST(HeadlessPainter, APictureDecodesOnceAndScalesOncePerSize) {
  HeadlessHost h;
  std::string why_not;
  ASSERT_TRUE(h.open_window(window(120, 100), why_not));
  auto& p = dynamic_cast<host::SdlPainter&>(h.painter());
  const auto png = assets::get("highlight.png");
  const std::vector<std::uint8_t> elsewhere(png.begin(), png.end());
  const host::Image* first = nullptr;
  {
    const auto image = p.decode_png(png);
    ASSERT_NE(image, nullptr);
    first = image.get();
    EXPECT_EQ(p.decode_png(elsewhere).get(), first);  // the same bytes at another place
    p.prepare_image(*image, 45, 70);
    p.draw_image(*image, {0, 0, 45, 70}, 255);
    p.draw_image(*image, {50, 0, 45, 70}, 128);
  }
  // Nobody holds it now, as between two flashes: it is still there.
  const auto again = p.decode_png(png);
  EXPECT_EQ(again.get(), first);
  p.draw_image(*again, {0, 0, 45, 70}, 255);
  EXPECT_EQ(p.decodes(), 1);
  EXPECT_EQ(p.scales(), 1);
  p.draw_image(*again, {0, 0, 30, 60}, 255);
  p.draw_image(*again, {0, 0, 57, 110}, 255);  // its own size needs no scaling
  EXPECT_EQ(p.scales(), 2);
}

TEST(HeadlessPainter, PicturesNobodyHoldsAreKeptWithinABudget) {
  HeadlessHost h;
  auto& p = dynamic_cast<host::SdlPainter&>(h.painter());
  // Eight distinct pictures of 4 MB each: more than the painter keeps once nobody holds them.
  std::vector<std::vector<std::uint8_t>> pngs;
  for (std::uint32_t i = 0; i < 8; ++i) pngs.push_back(solid_png(1000, 1000, 0xFF000000 | (i * 0x1F)));
  for (const auto& png : pngs) ASSERT_NE(p.decode_png(png), nullptr);
  ASSERT_EQ(p.decodes(), 8);
  EXPECT_NE(p.decode_png(pngs.back()), nullptr);  // the most recent is kept
  EXPECT_EQ(p.decodes(), 8);
  EXPECT_NE(p.decode_png(pngs.front()), nullptr);  // the oldest was let go
  EXPECT_EQ(p.decodes(), 9);
  // One that is held stays shared however many come after it.
  const auto held = p.decode_png(pngs[1]);
  for (const auto& png : pngs) p.decode_png(png);
  const int decodes = p.decodes();
  EXPECT_EQ(p.decode_png(pngs[1]), held);
  EXPECT_EQ(p.decodes(), decodes);
}

TEST(HeadlessPainter, ScaledPictureLandsInItsRectAndShowsOncePresented) {
  HeadlessHost h;
  std::string why_not;
  ASSERT_TRUE(h.open_window(window(120, 100), why_not));
  auto& p = h.painter();
  const auto red = p.decode_png(solid_png(231, 230, 0xFFFF0000));
  ASSERT_NE(red, nullptr);
  const Rect dst{20, 10, 90, 45};
  p.draw_image(*red, dst, 255);
  EXPECT_EQ(h.pixel(50, 30), kGround);  // not presented yet
  h.present({0, 0, 120, 100});
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 120; ++x) {
      ASSERT_EQ(h.pixel(x, y), dst.contains(x, y) ? 0xFF0000u : kGround) << x << "," << y;
    }
  }
}

TEST(HeadlessPainter, OpacityIsClampedToZeroAndFullyOpaque) {
  HeadlessHost h;
  std::string why_not;
  ASSERT_TRUE(h.open_window(window(200, 120), why_not));
  auto& p = h.painter();
  const auto ring = p.decode_png(assets::get("ring.png"));
  ASSERT_NE(ring, nullptr);
  auto frame_at = [&](int opacity) {
    p.clear({0, 0, 200, 120});
    p.draw_image(*ring, {0, 0, 200, 120}, opacity);
    h.present({0, 0, 200, 120});
    std::vector<std::uint32_t> px;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) px.push_back(h.pixel(x, y));
    return px;
  };
  const auto full = frame_at(255), none = frame_at(0), half = frame_at(128);
  EXPECT_NE(full, none);
  EXPECT_NE(half, full);
  EXPECT_EQ(frame_at(275), full);
  EXPECT_EQ(frame_at(100000), full);
  EXPECT_EQ(frame_at(-5), none);
  EXPECT_EQ(none, std::vector<std::uint32_t>(none.size(), kGround));
}

}  // namespace
