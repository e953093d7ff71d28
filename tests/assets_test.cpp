// Checks the built-in pictures: sizes, and the transparency the window and the
// drawing code rely on (window shape, label band, palace boxes, glow strips).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/assets.h"

namespace {

// Decoded pixels of one picture; w and h stay 0 when load() gives up.
struct Rgba {
  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> px;  // RGBA32, row-major, tightly packed
  // Four bytes per pixel with alpha at byte 3 of each.
  std::uint8_t alpha(int x, int y) const { return px[(static_cast<std::size_t>(y) * w + x) * 4 + 3]; }
  // An empty range leaves m at 0.
  int max_alpha(int x0, int y0, int x1, int y1) const {  // over [x0,x1) x [y0,y1)
    int m = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) m = std::max<int>(m, alpha(x, y));
    return m;
  }
};

// Decodes a built-in picture with SDL_image, converts it to RGBA32 and copies it row by row. It
// returns an empty Rgba when the name is unknown, decoding or conversion fails, or the source
// format has no alpha channel, so the size checks also require alpha.
Rgba load(const std::string& name) {
  Rgba out;
  const auto bytes = assets::get(name);
  if (bytes.empty()) return out;
  // The 1 passed to IMG_Load_RW makes it close the memory stream itself.
  SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (raw == nullptr) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  // Read before raw is freed, because the format belongs to raw.
  const bool had_alpha = SDL_ISPIXELFORMAT_ALPHA(raw->format->format);
  SDL_FreeSurface(raw);
  if (s == nullptr) return out;
  if (had_alpha) {
    out.w = s->w;
    out.h = s->h;
    out.px.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y) {
      // Rows are addressed by pitch, which can exceed w*4; only w*4 bytes of each are copied, so
      // px is tightly packed.
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
      std::copy(row, row + s->w * 4, out.px.begin() + static_cast<std::size_t>(y) * s->w * 4);
    }
  }
  SDL_FreeSurface(s);
  return out;
}

struct Expected {
  std::string name;
  int w;
  int h;
};

// 6 named pictures, 6 outcome pictures and 4 title buttons in 3 states each: 24 entries.
std::vector<Expected> all_pictures() {
  std::vector<Expected> v = {
      {"background.png", 650, 891}, {"highlight.png", 57, 110}, {"selected.png", 57, 110},
      {"ring.png", 350, 350},       {"button.png", 231, 230},   {"cursor.png", 32, 32},
  };
  for (int i = 1; i <= 6; ++i) v.push_back({"outcome_" + std::to_string(i) + ".png", 300, 300});
  for (const char* kind : {"minimize", "maximize", "restore", "close"})
    for (const char* state : {"normal", "hover", "pressed"})
      v.push_back({std::string("title_") + kind + "_" + state + ".png", 30, 30});
  return v;
}

TEST(Assets, EveryPictureIsThereWithItsSizeAndAlpha) {
  for (const Expected& e : all_pictures()) {
    const Rgba img = load(e.name);
    EXPECT_EQ(img.w, e.w) << e.name;
    EXPECT_EQ(img.h, e.h) << e.name;
  }
  // An unknown name yields no bytes rather than an error.
  EXPECT_TRUE(assets::get("no_such_picture.png").empty());
}

TEST(Assets, HighlightAndSelectedShareOneUprightGlow) {
  const Rgba hi = load("highlight.png");
  const Rgba sel = load("selected.png");
  ASSERT_EQ(hi.w, 57);
  ASSERT_EQ(sel.w, 57);
  // In every row, the outer 4 columns on each side are fully transparent, and something between
  // columns 4 and 52 is not.
  for (int y = 0; y < 110; ++y) {
    for (int x = 0; x < 57; ++x) {
      ASSERT_EQ(hi.alpha(x, y), sel.alpha(x, y)) << x << "," << y;
      if (x < 4 || x > 52) {
        ASSERT_EQ(hi.alpha(x, y), 0) << x << "," << y;
      }
    }
    EXPECT_GT(hi.max_alpha(4, y, 53, y + 1), 0) << "row " << y;
  }
  // Orange glow versus blue glow at the same pixel, somewhat off the core.
  const auto* h = &hi.px[(30 * 57 + 28) * 4];
  const auto* s = &sel.px[(30 * 57 + 28) * 4];
  EXPECT_GT(h[0], h[2]);
  EXPECT_GT(s[2], s[0]);
}

// With inside true, all pixels outside the rectangle must be clear; with inside false, the
// rectangle itself must be clear.
TEST(Assets, PicturesLeaveTheirStatedAreasClear) {
  struct Area {
    const char* name;
    int x0, y0, x1, y1;  // [x0,x1) x [y0,y1)
    bool inside;         // true: everything outside the area is transparent
    int limit;           // largest alpha allowed in the clear part
  };
  const Area areas[] = {
      {"outcome_1.png", 25, 75, 275, 225, true, 0}, {"outcome_2.png", 25, 75, 275, 225, true, 0},
      {"outcome_3.png", 25, 75, 275, 225, true, 0}, {"outcome_4.png", 25, 75, 275, 225, true, 0},
      {"outcome_5.png", 25, 75, 275, 225, true, 0}, {"outcome_6.png", 25, 75, 275, 225, true, 0},
      {"ring.png", 135, 135, 215, 215, false, 0},           // the hole in the ring
      {"background.png", 32, 796, 624, 876, false, 12},     // the label's band
  };
  for (const Area& a : areas) {
    const Rgba img = load(a.name);
    ASSERT_GT(img.w, 0) << a.name;
    if (a.inside) {
      int outside = 0;
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
          if ((x < a.x0 || x >= a.x1 || y < a.y0 || y >= a.y1) && img.alpha(x, y) > a.limit) ++outside;
      EXPECT_EQ(outside, 0) << a.name;
      // Each outcome must also reach full opacity somewhere inside its rectangle.
      EXPECT_EQ(img.max_alpha(a.x0, a.y0, a.x1, a.y1), 255) << a.name;  // solid strokes inside
    } else {
      // The ring's hole allows no alpha at all, while the background's label band allows up to 12.
      EXPECT_LE(img.max_alpha(a.x0, a.y0, a.x1, a.y1), a.limit) << a.name;
    }
  }
}

TEST(Assets, HandLiesUnderEveryPalaceAndTheButtonGroundIsFaint) {
  const Rgba hand = load("background.png");
  ASSERT_EQ(hand.w, 650);
  // The top-left corners of the palace boxes; each is probed at an offset of (22,35) inside it.
  const int boxes[6][2] = {{212, 249}, {307, 222}, {390, 259}, {235, 392}, {312, 376}, {381, 406}};
  for (const auto& b : boxes) EXPECT_GT(hand.alpha(b[0] + 22, b[1] + 35), 0) << b[0] << "," << b[1];
  EXPECT_GT(hand.alpha(335, 595), 0);  // the palm

  const Rgba button = load("button.png");
  ASSERT_EQ(button.w, 231);
  const int ground[5][2] = {{0, 0}, {230, 0}, {0, 229}, {230, 229}, {115, 2}};
  // The four corners and a point near the top middle all carry exactly alpha 3.
  for (const auto& g : ground) EXPECT_EQ(button.alpha(g[0], g[1]), 3) << g[0] << "," << g[1];
  EXPECT_EQ(button.max_alpha(0, 0, 231, 230), 255);  // the drawing itself is solid somewhere

  const Rgba cursor = load("cursor.png");
  ASSERT_EQ(cursor.w, 32);
  // Near the tip, which the window spec places at hot spot (2,4).
  EXPECT_GT(cursor.alpha(3, 6), 128);  // just inside the tip
  EXPECT_EQ(cursor.alpha(31, 0), 0);
}

}  // namespace
