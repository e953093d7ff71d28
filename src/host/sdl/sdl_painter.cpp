#include "host/sdl/sdl_painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "assets/assets.h"

namespace host {
namespace {

// Pictures larger than this are not decoded (a guard against absurd headers).
constexpr int kMaxImageSide = 8192;
// Scaled copies larger than this are drawn by SDL's own scaler instead of being cached.
constexpr std::int64_t kMaxScaledPixels = 2048 * 2048;

std::atomic<std::uint64_t> next_serial{1};

// A decoded picture: straight-alpha ARGB8888 pixels, usable by any SdlPainter.
class SdlImage final : public Image {
 public:
  explicit SdlImage(SDL_Surface* argb) : surface(argb), serial(next_serial++) {}
  ~SdlImage() override { SDL_FreeSurface(surface); }
  int width() const override { return surface->w; }
  int height() const override { return surface->h; }

  SDL_Surface* surface;
  std::uint64_t serial;
};

// SDL_image hands PNGs over as ABGR8888 (RGBA bytes), the painter keeps ARGB8888. Swapping red
// and blue in place spares SDL's general converter, which takes about 11 ms for the window's
// 650 x 891 artwork, and a second buffer of the picture's size. The surface returned takes
// over the pixels and the decoded one is freed; nullptr, leaving it alone, for anything else.
SDL_Surface* argb_in_place(SDL_Surface* decoded) {
  if (decoded->format->format != SDL_PIXELFORMAT_ABGR8888 || (decoded->flags & SDL_PREALLOC) != 0 ||
      SDL_MUSTLOCK(decoded)) {
    return nullptr;
  }
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(decoded->pixels, decoded->w, decoded->h, 32, decoded->pitch,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (argb == nullptr) return nullptr;
  for (int y = 0; y < decoded->h; ++y) {
    auto* p = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(decoded->pixels) +
                                               std::ptrdiff_t(y) * decoded->pitch);
    for (int x = 0; x < decoded->w; ++x) {
      const std::uint32_t v = p[x];
      p[x] = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
    }
  }
  // The pixels change owner: SDL frees a surface's pixels unless it is marked as preallocated,
  // and frees them as aligned memory when marked so.
  argb->flags = (argb->flags & ~Uint32(SDL_PREALLOC)) | (decoded->flags & SDL_SIMD_ALIGNED);
  decoded->flags |= SDL_PREALLOC;
  SDL_FreeSurface(decoded);
  return argb;
}

SDL_Surface* new_argb(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

std::uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}

// For each destination pixel along one axis, the source pixels and their weights: the area
// each source pixel covers when shrinking, linear interpolation between centres when growing.
struct Taps {
  std::vector<int> first, count;
  std::vector<float> weight;  // count[i] weights from offset[i]
  std::vector<int> offset;
};

Taps make_taps(int src, int dst) {
  Taps t;
  t.first.resize(dst);
  t.count.resize(dst);
  t.offset.resize(dst);
  const double scale = double(src) / dst;
  for (int i = 0; i < dst; ++i) {
    t.offset[i] = int(t.weight.size());
    if (scale > 1.0) {
      const double a = i * scale, b = (i + 1) * scale;
      const int s0 = int(std::floor(a)), s1 = std::min(src, int(std::ceil(b)));
      t.first[i] = s0;
      t.count[i] = s1 - s0;
      for (int s = s0; s < s1; ++s) {
        const double cover = std::min(b, double(s + 1)) - std::max(a, double(s));
        t.weight.push_back(float(cover / scale));
      }
    } else {
      const double c = (i + 0.5) * scale - 0.5;
      int s0 = int(std::floor(c));
      double f = c - s0;
      if (s0 < 0) s0 = 0, f = 0;
      if (s0 >= src - 1) s0 = src - 1, f = 0;
      t.first[i] = s0;
      t.count[i] = f > 0 ? 2 : 1;
      t.weight.push_back(float(1 - f));
      if (f > 0) t.weight.push_back(float(f));
    }
  }
  return t;
}

// Resamples a straight-alpha ARGB8888 surface to w by h, filtering in premultiplied alpha.
SDL_Surface* resample(SDL_Surface* src, int w, int h) {
  const int sw = src->w, sh = src->h;
  std::vector<float> pre(std::size_t(sw) * sh * 4);
  for (int y = 0; y < sh; ++y) {
    const std::uint32_t* in = row(src, y);
    for (int x = 0; x < sw; ++x) {
      const std::uint32_t p = in[x];
      const float a = float(p >> 24) / 255.f;
      float* o = &pre[(std::size_t(y) * sw + x) * 4];
      o[0] = float((p >> 16) & 255) * a;
      o[1] = float((p >> 8) & 255) * a;
      o[2] = float(p & 255) * a;
      o[3] = a * 255.f;
    }
  }
  const Taps tx = make_taps(sw, w), ty = make_taps(sh, h);
  std::vector<float> mid(std::size_t(w) * sh * 4, 0.f);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < w; ++x) {
      float* o = &mid[(std::size_t(y) * w + x) * 4];
      for (int k = 0; k < tx.count[x]; ++k) {
        const float wt = tx.weight[tx.offset[x] + k];
        const float* i = &pre[(std::size_t(y) * sw + tx.first[x] + k) * 4];
        for (int c = 0; c < 4; ++c) o[c] += i[c] * wt;
      }
    }
  }
  SDL_Surface* out = new_argb(w, h);
  if (out == nullptr) return nullptr;
  for (int y = 0; y < h; ++y) {
    std::uint32_t* dst = row(out, y);
    for (int x = 0; x < w; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < ty.count[y]; ++k) {
        const float wt = ty.weight[ty.offset[y] + k];
        const float* i = &mid[(std::size_t(ty.first[y] + k) * w + x) * 4];
        for (int c = 0; c < 4; ++c) acc[c] += i[c] * wt;
      }
      const float a = std::clamp(acc[3], 0.f, 255.f);
      std::uint32_t px = 0;
      if (a > 0.f) {
        const float un = 255.f / a;
        auto ch = [&](float v) { return std::uint32_t(std::clamp(v * un + 0.5f, 0.f, 255.f)); };
        px = (std::uint32_t(a + 0.5f) << 24) | (ch(acc[0]) << 16) | (ch(acc[1]) << 8) | ch(acc[2]);
      }
      dst[x] = px;
    }
  }
  return out;
}

std::uint32_t argb(Color c, float coverage) {
  const auto a = std::uint32_t(std::clamp(c.a * coverage + 0.5f, 0.f, 255.f));
  return (a << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

std::string printable(std::string_view utf8) {
  std::string s;
  s.reserve(utf8.size());
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') s.push_back(c == '\t' ? ' ' : c);
  }
  return s;
}

}  // namespace

// --- The texture cache ---

template <class Key>
SDL_Texture* SdlPainter::TextureCache<Key>::find(const Key& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  return it->second->second.texture;
}

template <class Key>
void SdlPainter::TextureCache<Key>::put(const Key& key, SDL_Texture* texture, std::int64_t pixels) {
  order_.emplace_front(key, Cached{texture, pixels});
  index_[key] = order_.begin();
  used_ += pixels;
  while (used_ > budget_ && order_.size() > 1) {
    auto& last = order_.back();
    used_ -= last.second.pixels;
    SDL_DestroyTexture(last.second.texture);
    index_.erase(last.first);
    order_.pop_back();
  }
}

template <class Key>
void SdlPainter::TextureCache<Key>::clear() {
  for (auto& e : order_) SDL_DestroyTexture(e.second.texture);
  order_.clear();
  index_.clear();
  used_ = 0;
}

// --- The painter ---

SdlPainter::SdlPainter(SDL_Surface* target) {
  scratch_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888);
  ttf_ready_ = TTF_Init() == 0;
  set_target(target);
}

SdlPainter::~SdlPainter() {
  images_.clear();
  texts_.clear();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  for (auto& [key, f] : fonts_) {
    if (f != nullptr) TTF_CloseFont(f);
  }
  if (ttf_ready_) TTF_Quit();
  SDL_FreeSurface(scratch_);
}

void SdlPainter::set_target(SDL_Surface* target) {
  images_.clear();
  texts_.clear();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  target_ = target != nullptr ? target : scratch_;
  renderer_ = SDL_CreateSoftwareRenderer(target_);
  if (renderer_ != nullptr) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  set_clip({0, 0, target_->w, target_->h});
}

void SdlPainter::flush() {
  if (renderer_ != nullptr) SDL_RenderFlush(renderer_);
}

SDL_Surface* SdlPainter::pixels_of(const Image& image) {
  const auto* img = dynamic_cast<const SdlImage*>(&image);
  return img != nullptr ? img->surface : nullptr;
}

std::shared_ptr<const Image> SdlPainter::decode_png(std::span<const std::uint8_t> png) {
  if (png.empty()) return nullptr;
  // The program sets the same built-in pictures again and again (and the window's shape is
  // its artwork): a picture that is still alive is shared rather than decoded anew.
  const std::size_t hash = std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  std::erase_if(decoded_, [](const Decoded& d) { return d.image.expired(); });
  for (const Decoded& d : decoded_) {
    if (d.data == png.data() && d.size == png.size() && d.hash == hash) {
      if (auto alive = d.image.lock()) return alive;
    }
  }
  auto image = decode(png);
  if (image != nullptr) decoded_.push_back({png.data(), png.size(), hash, image});
  return image;
}

std::shared_ptr<const Image> SdlPainter::decode(std::span<const std::uint8_t> png) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(std::min<std::size_t>(png.size(), INT32_MAX)));
  if (rw == nullptr) return nullptr;
  SDL_Surface* decoded = IMG_Load_RW(rw, 1);
  if (decoded == nullptr) return nullptr;
  SDL_Surface* converted = nullptr;
  if (decoded->w > 0 && decoded->h > 0 && decoded->w <= kMaxImageSide && decoded->h <= kMaxImageSide) {
    if (SDL_Surface* swapped = argb_in_place(decoded)) return std::make_shared<SdlImage>(swapped);
    converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  }
  SDL_FreeSurface(decoded);
  if (converted == nullptr) return nullptr;
  return std::make_shared<SdlImage>(converted);
}

void SdlPainter::set_clip(const Rect& clip) {
  clip_ = intersected(clip, {0, 0, target_->w, target_->h});
  if (renderer_ != nullptr && !clip_.empty()) {
    const SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(renderer_, &r);
  }
}

void SdlPainter::clear(const Rect& area) {
  const Rect r = intersected(area, clip_);
  if (r.empty() || renderer_ == nullptr) return;
  const SDL_Rect sr{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kGround.r, kGround.g, kGround.b, 255);
  SDL_RenderFillRect(renderer_, &sr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlPainter::fill(const Rect& area, Color color) {
  const Rect r = intersected(area, clip_);
  if (r.empty() || renderer_ == nullptr || color.a == 0) return;
  const SDL_Rect sr{r.x, r.y, r.w, r.h};
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_, &sr);
}

void SdlPainter::blit_owned(SDL_Surface* s, int x, int y) {
  if (s == nullptr) return;
  SDL_Texture* t = renderer_ != nullptr ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
  if (t != nullptr) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{x, y, s->w, s->h};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
    SDL_DestroyTexture(t);
  }
  SDL_FreeSurface(s);
}

void SdlPainter::fill_rounded(const Rect& area, int radius, Color color) {
  if (area.empty() || intersected(area, clip_).empty() || color.a == 0) return;
  const float r = float(std::clamp(radius, 0, std::min(area.w, area.h) / 2));
  if (r < 1.f) return fill(area, color);
  SDL_Surface* s = new_argb(area.w, area.h);
  if (s == nullptr) return;
  // Coverage of each pixel by the rounded shape, from the distance to the corner's centre.
  for (int y = 0; y < area.h; ++y) {
    std::uint32_t* out = row(s, y);
    const float py = y + 0.5f;
    const float dy = py < r ? r - py : (py > area.h - r ? py - (area.h - r) : 0.f);
    for (int x = 0; x < area.w; ++x) {
      const float px = x + 0.5f;
      const float dx = px < r ? r - px : (px > area.w - r ? px - (area.w - r) : 0.f);
      float cover = 1.f;
      if (dx > 0.f && dy > 0.f) cover = std::clamp(r + 0.5f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      out[x] = argb(color, cover);
    }
  }
  blit_owned(s, area.x, area.y);
}

void SdlPainter::fill_triangle(float x0, float y0, float x1, float y1, float x2, float y2, Color color) {
  if (color.a == 0) return;
  const int left = int(std::floor(std::min({x0, x1, x2}))), top = int(std::floor(std::min({y0, y1, y2})));
  const int right = int(std::ceil(std::max({x0, x1, x2}))), bottom = int(std::ceil(std::max({y0, y1, y2})));
  const Rect box{left, top, right - left, bottom - top};
  const Rect vis = intersected(box, clip_);
  if (vis.empty()) return;
  const float area2 = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
  if (area2 == 0.f) return;
  const float sign = area2 > 0 ? 1.f : -1.f;
  auto inside = [&](float px, float py) {
    const float e0 = ((x1 - x0) * (py - y0) - (y1 - y0) * (px - x0)) * sign;
    const float e1 = ((x2 - x1) * (py - y1) - (y2 - y1) * (px - x1)) * sign;
    const float e2 = ((x0 - x2) * (py - y2) - (y0 - y2) * (px - x2)) * sign;
    return e0 >= 0 && e1 >= 0 && e2 >= 0;
  };
  SDL_Surface* s = new_argb(vis.w, vis.h);
  if (s == nullptr) return;
  // Coverage from 4 by 4 samples in each pixel.
  constexpr int n = 4;
  for (int y = 0; y < vis.h; ++y) {
    std::uint32_t* out = row(s, y);
    for (int x = 0; x < vis.w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          hits += inside(vis.x + x + (sx + 0.5f) / n, vis.y + y + (sy + 0.5f) / n);
        }
      }
      out[x] = argb(color, float(hits) / (n * n));
    }
  }
  blit_owned(s, vis.x, vis.y);
}

// A picture at its own size is blended straight from its pixels, as SDL's software renderer
// would blend a texture made from them: the same pixels without a copy of the picture (2.3 MB
// for the window's artwork, and the time to make it on the first frame).
void SdlPainter::blit_native(SDL_Surface* pixels, SDL_Rect to, int opacity) {
  SDL_RenderFlush(renderer_);  // what was asked for before is drawn first
  const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
  SDL_SetClipRect(target_, &clip);
  SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(pixels, Uint8(opacity));
  SDL_BlitSurface(pixels, nullptr, target_, &to);
  SDL_SetSurfaceAlphaMod(pixels, 255);
}

void SdlPainter::draw_image(const Image& image, const Rect& dst, int opacity) {
  const auto* img = dynamic_cast<const SdlImage*>(&image);
  opacity = std::clamp(opacity, 0, 255);
  if (img == nullptr || opacity == 0 || dst.empty() || renderer_ == nullptr) return;
  if (intersected(dst, clip_).empty()) return;
  const SDL_Rect to{dst.x, dst.y, dst.w, dst.h};
  const bool native = dst.w == img->width() && dst.h == img->height();
  if (native) return blit_native(img->surface, to, opacity);
  const bool too_big = std::int64_t(dst.w) * dst.h > kMaxScaledPixels;
  const auto key = std::make_tuple(img->serial, native || too_big ? img->width() : dst.w,
                                   native || too_big ? img->height() : dst.h);
  SDL_Texture* t = images_.find(key);
  if (t == nullptr) {
    SDL_Surface* scaled = native || too_big ? nullptr : resample(img->surface, dst.w, dst.h);
    t = SDL_CreateTextureFromSurface(renderer_, scaled != nullptr ? scaled : img->surface);
    if (scaled != nullptr) SDL_FreeSurface(scaled);
    if (t == nullptr) return;
    if (too_big) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    images_.put(key, t, std::int64_t(std::get<1>(key)) * std::get<2>(key));
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(t, Uint8(opacity));
  SDL_RenderCopy(renderer_, t, nullptr, &to);
}

TTF_Font* SdlPainter::font(Face face, int size_px) {
  if (!ttf_ready_ || size_px <= 0) return nullptr;
  size_px = std::min(size_px, 512);
  auto [it, fresh] = fonts_.try_emplace({face, size_px}, nullptr);
  if (fresh) {
    const auto bytes = assets::get(face == Face::Hei ? "fonts/hei.otf" : "fonts/song.otf");
    if (!bytes.empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
      if (rw != nullptr) it->second = TTF_OpenFontRW(rw, 1, size_px);
    }
  }
  return it->second;
}

int SdlPainter::text_width(Face face, int size_px, std::string_view utf8) {
  TTF_Font* f = font(face, size_px);
  const std::string s = printable(utf8);
  int w = 0, h = 0;
  if (f == nullptr || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

int SdlPainter::line_height(Face face, int size_px) {
  TTF_Font* f = font(face, size_px);
  if (f == nullptr) return 0;
  return std::max(TTF_FontHeight(f), TTF_FontLineSkip(f));
}

void SdlPainter::draw_text(Face face, int size_px, std::string_view utf8, int x, int y, Color color) {
  TTF_Font* f = font(face, size_px);
  std::string s = printable(utf8);
  if (f == nullptr || s.empty() || color.a == 0 || renderer_ == nullptr) return;
  auto key = std::make_tuple(int(face), size_px, std::move(s));
  SDL_Texture* t = texts_.find(key);
  if (t == nullptr) {
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, std::get<2>(key).c_str(), SDL_Color{255, 255, 255, 255});
    if (surf == nullptr) return;
    t = SDL_CreateTextureFromSurface(renderer_, surf);
    const std::int64_t pixels = std::int64_t(surf->w) * surf->h;
    SDL_FreeSurface(surf);
    if (t == nullptr) return;
    texts_.put(key, t, pixels);
  }
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  if (intersected({x, y, w, h}, clip_).empty()) return;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(t, color.a);
  const SDL_Rect to{x, y, w, h};
  SDL_RenderCopy(renderer_, t, nullptr, &to);
}

}  // namespace host
