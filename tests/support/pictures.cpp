#include "support/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace harness {
namespace {

std::vector<std::uint8_t> solid(int w, int h, std::uint32_t argb, bool png) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) throw std::runtime_error(std::string("no surface for a picture: ") + SDL_GetError());
  SDL_FillRect(s, nullptr, argb);
  // Room for a BMP, or for a PNG of one colour (deflate shrinks at most about a thousandfold).
  std::vector<std::uint8_t> buf(png ? std::size_t(w) * h / 256 + (1 << 16) : std::size_t(w) * h * 4 + 1024);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  const int failed = png ? IMG_SavePNG_RW(s, rw, 0) : SDL_SaveBMP_RW(s, rw, 0);
  buf.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  // A test that gets no picture cannot check what it meant to: it fails, saying why.
  if (failed != 0) throw std::runtime_error(std::string("a picture could not be made: ") + SDL_GetError());
  return buf;
}

}  // namespace

std::vector<std::uint8_t> solid_png(int w, int h, std::uint32_t argb) { return solid(w, h, argb, true); }

std::vector<std::uint8_t> solid_bmp(int w, int h, std::uint32_t argb) { return solid(w, h, argb, false); }

}  // namespace harness
