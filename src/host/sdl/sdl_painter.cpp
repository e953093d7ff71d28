#include "host/sdl/sdl_painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "assets/assets.h"

namespace host {
namespace {

// Scaled copies larger than this are not kept: only the part of the picture that shows is
// scaled, each time it is drawn.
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

// The width and height that a PNG's header states, or nothing when the bytes do not begin as
// a PNG does: its signature, then the IHDR chunk.
std::optional<std::pair<std::uint32_t, std::uint32_t>> png_header_size(std::span<const std::uint8_t> png) {
  static constexpr std::uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                              'I',  'H', 'D', 'R'};
  if (png.size() < 24 || !std::equal(std::begin(kStart), std::end(kStart), png.begin())) return std::nullopt;
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) | (std::uint32_t(png[at + 2]) << 8) |
           std::uint32_t(png[at + 3]);
  };
  return std::make_pair(be32(16), be32(20));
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

// Only the n destination pixels from the first on are worked out (at index i - first).
Taps make_taps(int src, int dst, int first, int n) {
  Taps t;
  t.first.resize(n);
  t.count.resize(n);
  t.offset.resize(n);
  const double scale = double(src) / dst;
  for (int j = 0; j < n; ++j) {
    const int i = first + j;
    t.offset[j] = int(t.weight.size());
    if (scale > 1.0) {
      const double a = i * scale, b = (i + 1) * scale;
      const int s0 = int(std::floor(a)), s1 = std::min(src, int(std::ceil(b)));
      t.first[j] = s0;
      t.count[j] = s1 - s0;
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
      t.first[j] = s0;
      t.count[j] = f > 0 ? 2 : 1;
      t.weight.push_back(float(1 - f));
      if (f > 0) t.weight.push_back(float(f));
    }
  }
  return t;
}

// Resamples a straight-alpha ARGB8888 surface to w by h, filtering in premultiplied alpha.
// It goes an output row at a time: each sums the few source rows that it covers, each of them
// filtered across first. Besides the output it holds two filtered rows (neighbouring output
// rows share source rows), so its memory is bounded by the output, whatever the source's size.
// Only the part of the w by h result is made (its pixels as in the whole).
SDL_Surface* resample_part(SDL_Surface* src, int w, int h, const Rect& part) {
  const int sw = src->w, sh = src->h;
  const Taps tx = make_taps(sw, w, part.x, part.w), ty = make_taps(sh, h, part.y, part.h);
  w = part.w;
  h = part.h;
  struct Filtered {
    int y = -1;
    std::vector<float> px;  // w premultiplied pixels, 4 floats each
  };
  Filtered kept[2];
  int victim = 0;  // the slot used less recently
  // Source row y filtered across; valid until the next call.
  auto filtered = [&](int y) -> const float* {
    for (int slot = 0; slot < 2; ++slot) {
      if (kept[slot].y == y) {
        victim = 1 - slot;
        return kept[slot].px.data();
      }
    }
    Filtered& f = kept[victim];
    victim = 1 - victim;
    f.y = y;
    f.px.assign(std::size_t(w) * 4, 0.f);
    const std::uint32_t* in = row(src, y);
    for (int x = 0; x < w; ++x) {
      float* o = &f.px[std::size_t(x) * 4];
      for (int k = 0; k < tx.count[x]; ++k) {
        const float wt = tx.weight[tx.offset[x] + k];
        const std::uint32_t p = in[tx.first[x] + k];
        const float a = float(p >> 24) / 255.f;
        const float i[4] = {float((p >> 16) & 255) * a, float((p >> 8) & 255) * a, float(p & 255) * a, a * 255.f};
        for (int c = 0; c < 4; ++c) o[c] += i[c] * wt;
      }
    }
    return f.px.data();
  };
  SDL_Surface* out = new_argb(w, h);
  if (out == nullptr) return nullptr;
  std::vector<float> sum(std::size_t(w) * 4);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* dst = row(out, y);
    std::fill(sum.begin(), sum.end(), 0.f);
    for (int k = 0; k < ty.count[y]; ++k) {
      const float wt = ty.weight[ty.offset[y] + k];
      const float* i = filtered(ty.first[y] + k);
      for (std::size_t j = 0; j < sum.size(); ++j) sum[j] += i[j] * wt;
    }
    for (int x = 0; x < w; ++x) {
      const float* acc = &sum[std::size_t(x) * 4];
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

SDL_Surface* resample(SDL_Surface* src, int w, int h) { return resample_part(src, w, h, {0, 0, w, h}); }

std::uint32_t argb(Color c, float coverage) {
  const auto a = std::uint32_t(std::clamp(c.a * coverage + 0.5f, 0.f, 255.f));
  return (a << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

// Strings longer than this are measured and drawn in pieces of at most this many bytes, so
// that drawing renders only the pieces that meet the clip. Shorter ones, all the program's own
// texts among them, are rendered whole.
constexpr std::size_t kPieceBytes = 256;
// Layouts kept at most (each of a string of up to kMaxTextBytes).
constexpr std::size_t kMaxLayouts = 32;

// The first bytes of a UTF-8 string, at most max of them, cut before a character (backing off
// over at most three continuation bytes, so that bytes that are no UTF-8 still make progress).
std::string_view utf8_prefix(std::string_view s, std::size_t max) {
  if (s.size() <= max) return s;
  std::size_t n = max;
  for (int i = 0; i < 3 && n > 1 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80; ++i) --n;
  return s.substr(0, n);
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
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  const std::size_t hash = std::hash<std::string_view>{}(bytes);
  for (auto it = decoded_.begin(); it != decoded_.end(); ++it) {
    if (it->hash != hash || it->bytes != bytes) continue;
    std::shared_ptr<const Image> image = it->image.lock();
    if (image == nullptr) {
      decoded_.erase(it);
      break;
    }
    decoded_.splice(decoded_.begin(), decoded_, it);
    if (it->kept == nullptr) {
      it->kept = image;
      decoded_kept_ += it->cost;
    }
    trim_decoded();
    return image;
  }
  ++decodes_;
  auto image = decode(png);
  if (image == nullptr) return nullptr;
  Decoded d;
  d.bytes = bytes;
  d.hash = hash;
  d.image = image;
  d.kept = image;
  d.cost = std::int64_t(image->width()) * image->height() * 4 + std::int64_t(bytes.size());
  decoded_kept_ += d.cost;
  decoded_.push_front(std::move(d));
  trim_decoded();
  return image;
}

void SdlPainter::trim_decoded() {
  for (auto it = decoded_.end(); it != decoded_.begin();) {
    --it;
    if (decoded_kept_ > kDecodedBudget && it->kept != nullptr) {
      it->kept.reset();
      decoded_kept_ -= it->cost;
    }
    // Nobody holds it any more: the next use decodes it anew.
    if (it->kept == nullptr && it->image.expired()) it = decoded_.erase(it);
  }
}

std::shared_ptr<const Image> SdlPainter::decode(std::span<const std::uint8_t> png) {
  // A picture is PNG bytes and nothing else; its size is checked before a pixel is decoded.
  const auto size = png_header_size(png);
  if (!size || size->first == 0 || size->second == 0 || size->first > std::uint32_t(kMaxPictureSide) ||
      size->second > std::uint32_t(kMaxPictureSide)) {
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(std::min<std::size_t>(png.size(), INT32_MAX)));
  if (rw == nullptr) return nullptr;
  SDL_Surface* decoded = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (decoded == nullptr) return nullptr;
  SDL_Surface* converted = nullptr;
  if (decoded->w > 0 && decoded->h > 0 && decoded->w <= kMaxPictureSide && decoded->h <= kMaxPictureSide) {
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
  SDL_SetRenderDrawColor(renderer_, ground_.r, ground_.g, ground_.b, ground_.a);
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
  // Only the part that meets the clip is worked out; vis_x, vis_y: where it lies in the area.
  const Rect vis = intersected(area, clip_);
  const int vis_x = int(std::int64_t{vis.x} - area.x), vis_y = int(std::int64_t{vis.y} - area.y);
  SDL_Surface* s = new_argb(vis.w, vis.h);
  if (s == nullptr) return;
  // Coverage of each pixel by the rounded shape, from the distance to the corner's centre.
  for (int y = vis_y; y < vis_y + vis.h; ++y) {
    std::uint32_t* out = row(s, y - vis_y);
    const float py = y + 0.5f;
    const float dy = py < r ? r - py : (py > area.h - r ? py - (area.h - r) : 0.f);
    for (int x = vis_x; x < vis_x + vis.w; ++x) {
      const float px = x + 0.5f;
      const float dx = px < r ? r - px : (px > area.w - r ? px - (area.w - r) : 0.f);
      float cover = 1.f;
      if (dx > 0.f && dy > 0.f) cover = std::clamp(r + 0.5f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      out[x - vis_x] = argb(color, cover);
    }
  }
  blit_owned(s, vis.x, vis.y);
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
  const bool native = dst.w == img->width() && dst.h == img->height();
  const SDL_Rect to{dst.x, dst.y, dst.w, dst.h};
  if (native) return blit_native(img->surface, to, opacity);
  if (std::int64_t(dst.w) * dst.h > kMaxScaledPixels) return draw_scaled_part(*img, dst, opacity);
  SDL_Texture* t = texture_at(image, dst.w, dst.h);
  if (t == nullptr) return;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(t, Uint8(opacity));
  SDL_RenderCopy(renderer_, t, nullptr, &to);
}

void SdlPainter::prepare_image(const Image& image, int w, int h) {
  // At its own size a picture is drawn from its pixels: there is nothing to make ready.
  if (w == image.width() && h == image.height()) return;
  if (w > 0 && h > 0 && renderer_ != nullptr) texture_at(image, w, h);
}

SDL_Texture* SdlPainter::texture_at(const Image& image, int w, int h) {
  const auto* img = dynamic_cast<const SdlImage*>(&image);
  if (img == nullptr) return nullptr;
  const bool native = w == img->width() && h == img->height();
  // Larger copies are not kept: only their shown part is ever scaled (draw_scaled_part).
  if (!native && std::int64_t(w) * h > kMaxScaledPixels) return nullptr;
  const auto key = std::make_tuple(img->serial, native ? img->width() : w, native ? img->height() : h);
  SDL_Texture* t = images_.find(key);
  if (t == nullptr) {
    SDL_Surface* scaled = native ? nullptr : resample(img->surface, w, h);
    if (scaled != nullptr) ++scales_;
    t = SDL_CreateTextureFromSurface(renderer_, scaled != nullptr ? scaled : img->surface);
    if (scaled != nullptr) SDL_FreeSurface(scaled);
    if (t == nullptr) return nullptr;
    images_.put(key, t, std::int64_t(std::get<1>(key)) * std::get<2>(key));
  }
  return t;
}

void SdlPainter::draw_scaled_part(const Image& image, const Rect& dst, int opacity) {
  const Rect shown = intersected(dst, clip_);
  // Where the shown part lies in the scaled picture (inside it, so within int).
  const Rect part{int(std::int64_t{shown.x} - dst.x), int(std::int64_t{shown.y} - dst.y), shown.w, shown.h};
  SDL_Surface* scaled = resample_part(pixels_of(image), dst.w, dst.h, part);
  if (scaled == nullptr) return;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, scaled);
  SDL_FreeSurface(scaled);
  if (t == nullptr) return;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(t, Uint8(opacity));
  const SDL_Rect to{shown.x, shown.y, shown.w, shown.h};
  SDL_RenderCopy(renderer_, t, nullptr, &to);
  SDL_DestroyTexture(t);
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
  const std::string s = printable(utf8_prefix(utf8, kMaxTextBytes));
  if (f != nullptr && s.size() > kPieceBytes) return layout(f, face, size_px, s).x.back();
  int w = 0, h = 0;
  if (f == nullptr || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

const SdlPainter::TextLayout& SdlPainter::layout(TTF_Font* f, Face face, int size_px, const std::string& text) {
  auto key = std::make_tuple(int(face), size_px, text);
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();
  TextLayout lay;
  lay.start.push_back(0);
  lay.x.push_back(0);
  while (lay.start.back() < text.size()) {
    const std::size_t from = lay.start.back();
    const std::string piece(utf8_prefix(std::string_view(text).substr(from), kPieceBytes));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, piece.c_str(), &w, &h) != 0) w = 0;
    lay.start.push_back(from + piece.size());
    lay.x.push_back(lay.x.back() + w);
  }
  return layouts_.emplace(std::move(key), std::move(lay)).first->second;
}

int SdlPainter::line_height(Face face, int size_px) {
  TTF_Font* f = font(face, size_px);
  if (f == nullptr) return 0;
  return std::max(TTF_FontHeight(f), TTF_FontLineSkip(f));
}

void SdlPainter::draw_text(Face face, int size_px, std::string_view utf8, int x, int y, Color color) {
  TTF_Font* f = font(face, size_px);
  if (f == nullptr || color.a == 0 || renderer_ == nullptr || clip_.empty()) return;
  // Nothing of a line that starts right of the clip or below it, or ends well above it, shows.
  const std::int64_t reach = 2 * std::int64_t(line_height(face, size_px));
  if (x >= clip_.right() || y >= clip_.bottom() || y + reach <= clip_.y) return;
  std::string s = printable(utf8_prefix(utf8, kMaxTextBytes));
  if (s.empty()) return;
  if (s.size() <= kPieceBytes) return draw_rendered(f, face, size_px, std::move(s), x, y, color);
  // A long string: only its pieces that meet the clip, each where it lies in the whole.
  const TextLayout& lay = layout(f, face, size_px, s);
  for (std::size_t i = 0; i + 1 < lay.start.size(); ++i) {
    const std::int64_t left = std::int64_t(x) + lay.x[i];
    if (left >= clip_.right()) break;
    if (left + (lay.x[i + 1] - lay.x[i]) + size_px <= clip_.x) continue;
    draw_rendered(f, face, size_px, s.substr(lay.start[i], lay.start[i + 1] - lay.start[i]), int(left), y, color);
  }
}

void SdlPainter::draw_rendered(TTF_Font* f, Face face, int size_px, std::string s, int x, int y, Color color) {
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
