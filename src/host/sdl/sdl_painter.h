#pragma once
// The painter of the real window and of the headless host: draws into an SDL surface through
// SDL's software renderer, so both show the very same pixels.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/painter.h"

struct SDL_Surface;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace host {

class SdlPainter : public Painter {
 public:
  // What lies under all artwork: an opaque, very dark ground.
  static constexpr Color kGround{0x0b, 0x0b, 0x0f, 255};
  // No ground at all, for a window that the desktop composites: what is drawn on it lands
  // as premultiplied colour (a blend over transparent black keeps colour times alpha).
  static constexpr Color kNoGround{0, 0, 0, 0};

  // Draws into the target (not owned); nullptr draws into a 1 by 1 scratch surface.
  explicit SdlPainter(SDL_Surface* target = nullptr);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Draws from now on into another surface (not owned; nullptr: the scratch surface).
  // The clip becomes the whole surface. Images decoded before stay usable.
  void set_target(SDL_Surface* target);
  SDL_Surface* target() const { return target_; }
  // Carries out all drawing asked for so far; call before the surface's pixels are shown or read.
  void flush();
  // What clear() paints from now on (kGround until set).
  void set_ground(Color ground) { ground_ = ground; }
  // The straight-alpha ARGB8888 pixels of an image this painter decoded (owned by the image).
  static SDL_Surface* pixels_of(const Image& image);
  // How often the decoder ran, and how often a picture was scaled, since the painter was
  // made (for tests and measurements).
  int decodes() const { return decodes_; }
  int scales() const { return scales_; }

  std::shared_ptr<const Image> decode_png(std::span<const std::uint8_t> png) override;
  void set_clip(const Rect& clip) override;
  Rect clip() const override { return clip_; }
  void clear(const Rect& area) override;
  bool ground_is_see_through() const override { return ground_.a < 255; }
  void fill(const Rect& area, Color color) override;
  void fill_rounded(const Rect& area, int radius, Color color) override;
  void fill_triangle(float x0, float y0, float x1, float y1, float x2, float y2, Color color) override;
  void draw_image(const Image& image, const Rect& dst, int opacity) override;
  void prepare_image(const Image& image, int w, int h) override;
  int text_width(Face face, int size_px, std::string_view utf8) override;
  int line_height(Face face, int size_px) override;
  void draw_text(Face face, int size_px, std::string_view utf8, int x, int y, Color color) override;

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    std::int64_t pixels = 0;
  };
  // A small least-recently-used cache of textures, bounded by their total pixel count.
  template <class Key>
  class TextureCache {
   public:
    explicit TextureCache(std::int64_t budget) : budget_(budget) {}
    ~TextureCache() { clear(); }
    SDL_Texture* find(const Key& key);
    void put(const Key& key, SDL_Texture* texture, std::int64_t pixels);
    void clear();

   private:
    std::int64_t budget_, used_ = 0;
    std::list<std::pair<Key, Cached>> order_;  // most recent first
    std::map<Key, typename std::list<std::pair<Key, Cached>>::iterator> index_;
  };

  static std::shared_ptr<const Image> decode(std::span<const std::uint8_t> png);
  TTF_Font* font(Face face, int size_px);
  // A long string's pieces: where each starts in the string and in pixels from the string's
  // left, with one more entry for the end (its width).
  struct TextLayout {
    std::vector<std::size_t> start;
    std::vector<int> x;
  };
  const TextLayout& layout(TTF_Font* font, Face face, int size_px, const std::string& text);
  // Draws the part of an image scaled to dst that meets the clip, scaling only that part.
  void draw_scaled_part(const Image& image, const Rect& dst, int opacity);
  // Draws a string rendered whole (kept as a texture).
  void draw_rendered(TTF_Font* font, Face face, int size_px, std::string text, int x, int y, Color color);
  // Blends a straight-alpha ARGB8888 surface (consumed) at x, y.
  void blit_owned(SDL_Surface* argb, int x, int y);
  // Blends a picture's own pixels, unscaled, at an opacity.
  void blit_native(SDL_Surface* pixels, SDL_Rect to, int opacity);
  // The image's texture at w by h: scaled the first time, then taken from the cache.
  SDL_Texture* texture_at(const Image& image, int w, int h);
  // Lets go of the least recently used pictures kept beyond the budget.
  void trim_decoded();

  // Pictures decoded, by their bytes (wherever the bytes lie): the same bytes decode once and
  // every holder shares the one image. The most recently used are kept even while nobody
  // holds them, within a budget, since the program sets the same pictures again and again
  // (a flash every 200 ms, each clearing its box before the next).
  struct Decoded {
    std::string bytes;
    std::size_t hash = 0;
    std::weak_ptr<const Image> image;
    std::shared_ptr<const Image> kept;  // while within the budget
    std::int64_t cost = 0;              // bytes kept: the pixels and the PNG
  };
  std::list<Decoded> decoded_;  // most recently used first
  std::int64_t decoded_kept_ = 0;
  static constexpr std::int64_t kDecodedBudget = 16 << 20;
  int decodes_ = 0, scales_ = 0;

  SDL_Surface* scratch_ = nullptr;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Rect clip_;
  Color ground_ = kGround;
  bool ttf_ready_ = false;
  std::map<std::pair<Face, int>, TTF_Font*> fonts_;
  // Scaled pictures by (image serial, width, height).
  TextureCache<std::tuple<std::uint64_t, int, int>> images_{4'000'000};
  // Rendered strings, white, by (face, size, text).
  TextureCache<std::tuple<int, int, std::string>> texts_{1'000'000};
  // The layouts of long strings, by (face, size, text); a few at a time.
  std::map<std::tuple<int, int, std::string>, TextLayout> layouts_;
};

}  // namespace host
