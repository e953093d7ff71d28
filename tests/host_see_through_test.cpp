// The painter on a see-through ground, as the real window uses it where the desktop composites:
// what it leaves in an ARGB surface must be premultiplied colour that, laid over any desktop,
// shows what the painter would have drawn on that desktop's colour.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "assets/assets.h"
#include "harness.h"
#include "host/sdl/sdl_painter.h"

namespace {

using host::Color;
using host::Rect;
using host::SdlPainter;

constexpr int kW = 160, kH = 120;

std::uint32_t at(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
}

int channel(std::uint32_t px, int shift) { return int((px >> shift) & 255); }

// Everything the controls draw with: fills, rounded and slanted edges, pictures scaled and at
// part opacity, text, one over another.
void scene(SdlPainter& p) {
  p.fill({10, 10, 60, 40}, {200, 40, 20, 140});
  p.fill_rounded({30, 20, 90, 60}, 9, {11, 11, 15, 216});
  p.fill_triangle(100, 5, 150, 30, 110, 70, {250, 230, 204, 255});
  const auto ring = p.decode_png(assets::get("ring.png"));
  ASSERT_NE(ring, nullptr);
  p.draw_image(*ring, {0, 0, kW, kH}, 255);
  p.draw_image(*ring, {40, 30, 90, 80}, 128);
  p.draw_text(host::Face::Hei, 18, "掐指一算 text", 8, 80, {250, 230, 204, 255});
  p.draw_text(host::Face::Song, 16, "半透明", 70, 60, {20, 6, 2, 200});
}

// The scene painted with the painter's ground set to the colour, into a surface of the format.
SDL_Surface* painted(Color ground, Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
  SdlPainter p(s);
  p.set_ground(ground);
  p.clear({0, 0, kW, kH});
  scene(p);
  p.flush();
  p.set_target(nullptr);
  return s;
}

TEST(SeeThroughGround, ClearLeavesNothingAndTheDarkGroundStaysAsItWas) {
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
  {
    SdlPainter see_through(argb), dark(rgb);
    see_through.set_ground(SdlPainter::kNoGround);
    see_through.fill({0, 0, 4, 4}, {255, 255, 255, 255});
    see_through.clear({0, 0, 4, 4});
    dark.clear({0, 0, 4, 4});
    see_through.flush();
    dark.flush();
  }
  EXPECT_EQ(at(argb, 2, 2), 0u);
  EXPECT_EQ(at(rgb, 2, 2) & 0xFFFFFF, 0x0b0b0fu);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(rgb);
}

TEST(SeeThroughGround, PremultipliedFrameOverAnyDesktopShowsWhatTheDesktopsGroundWouldShow) {
  SDL_Surface* frame = painted(SdlPainter::kNoGround, SDL_PIXELFORMAT_ARGB8888);
  // Premultiplied: no colour is brighter than its pixel's coverage.
  int covered = 0, partly = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const std::uint32_t px = at(frame, x, y);
      const int a = channel(px, 24);
      for (int shift : {16, 8, 0}) ASSERT_LE(channel(px, shift), a + 1) << x << "," << y;
      covered += a > 0;
      partly += a > 0 && a < 255;
    }
  }
  EXPECT_GT(covered, kW * kH / 4);
  EXPECT_GT(partly, 500);

  // A compositor lays it over the desktop: colour + desktop * (1 - alpha).
  const Color desktops[] = {{255, 255, 255, 255}, {0, 0, 0, 255}, {40, 110, 220, 255}, {230, 200, 60, 255}};
  for (const Color& d : desktops) {
    SCOPED_TRACE(testing::Message() << "desktop " << int(d.r) << "," << int(d.g) << "," << int(d.b));
    SDL_Surface* direct = painted(d, SDL_PIXELFORMAT_RGB888);
    int worst = 0;
    long total = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const std::uint32_t px = at(frame, x, y), want = at(direct, x, y);
        const int a = channel(px, 24);
        const int beneath[] = {d.r, d.g, d.b};
        const int shifts[] = {16, 8, 0};
        for (int c = 0; c < 3; ++c) {
          const int shown = std::min(255, channel(px, shifts[c]) + (beneath[c] * (255 - a) + 127) / 255);
          const int off = std::abs(shown - channel(want, shifts[c]));
          worst = std::max(worst, off);
          total += off;
        }
      }
    }
    // SDL's blenders round down at every layer, on a ground of the desktop's colour too; over
    // the scene's four layers the two roads part by a few levels, never by a visible step.
    EXPECT_LE(worst, 6);
    EXPECT_LT(double(total) / (kW * kH * 3), 1.5);
    SDL_FreeSurface(direct);
  }
  SDL_FreeSurface(frame);
}

// The label and the button stand where the artwork is transparent: on a see-through ground
// they bring a panel of their own, and on the dark ground they add nothing to it.
TEST(SeeThroughGround, LabelAndButtonBringTheirOwnPanelOnlyWhereTheGroundIsSeeThrough) {
  auto control = [](int id, std::string_view type, Rect r) {
    rt::ControlTemplate t;
    t.id = rt::ControlId{id};
    t.name = std::string(type);
    t.type = std::string(type);
    t.left = r.x;
    t.top = r.y;
    t.width = r.w;
    t.height = r.h;
    return t;
  };
  const auto set = harness::one_window(rt::WindowId{1}, 200, 200,
                                       {control(1, kit::kLabelEx, {10, 10, 180, 40}),
                                        control(2, kit::kSuperbuttonEx, {50, 70, 100, 100})});
  // Points inside each control, clear of its rounded corners and its text, and one outside.
  const std::pair<int, int> inside[] = {{100, 30}, {100, 120}};
  for (const bool see_through : {false, true}) {
    SCOPED_TRACE(see_through ? "see-through ground" : "dark ground");
    host::HeadlessHost h;
    // The headless frame has no alpha: a see-through ground shows there as black.
    if (see_through) static_cast<SdlPainter&>(h.painter()).set_ground(SdlPainter::kNoGround);
    const std::uint32_t ground = see_through ? 0x000000 : 0x0b0b0f;
    h.at(10'000, [&] {
      EXPECT_EQ(h.pixel(5, 190), ground);
      for (auto [x, y] : inside) {
        const std::uint32_t px = h.pixel(x, y);
        if (see_through) {
          // Dark and warm, so that light text reads on it.
          EXPECT_GT(channel(px, 16), channel(px, 0) + 10) << x << "," << y;
          EXPECT_LT(channel(px, 16), 64) << x << "," << y;
        } else {
          EXPECT_EQ(px, ground) << x << "," << y;
        }
      }
    });
    EXPECT_EQ(harness::run_window(h, set), 0);
  }
}

}  // namespace
