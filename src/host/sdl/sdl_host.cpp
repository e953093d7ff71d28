#include "host/sdl/sdl_host.h"

#include <SDL.h>
#include <SDL_shape.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "host/sdl/lost_display.h"

namespace host {
namespace {

// Artwork more transparent than this is left out of the window's shape: faint smoke over the
// dark ground would only darken the desktop behind it.
constexpr Uint8 kShapeCutoff = 16;

constexpr int kPlateRadius = 8;

// The last stretch before a deadline, which the wait spends watching the clock rather than
// sleeping: the system's wake-up after a sleep comes tens of microseconds late on a quiet
// machine, and a pause is to end within 50 us of its deadline.
constexpr Micros kLastStretch = 200;

// Makes a rectangle of the mask opaque, its corners rounded.
void fill_rounded(SDL_Surface* mask, const Rect& r, int radius) {
  radius = std::min({radius, r.w / 2, r.h / 2});
  for (int y = std::max(r.y, 0); y < std::min(r.bottom(), mask->h); ++y) {
    const int dy = y < r.y + radius ? r.y + radius - y - 1 : (y >= r.bottom() - radius ? y - (r.bottom() - radius) : -1);
    int inset = 0;
    if (dy >= 0) {
      const double rest = std::sqrt(std::max(0.0, double(radius) * radius - double(dy) * dy));
      inset = radius - static_cast<int>(rest + 0.5);
    }
    const SDL_Rect row{r.x + inset, y, r.w - 2 * inset, 1};
    SDL_FillRect(mask, &row, 0xFF000000);
  }
}

// Blends a picture's alpha into the mask over the area (the whole mask for nullptr).
void add_to_mask(SDL_Surface* mask, const Image& picture, const SDL_Rect* area, SDL_BlendMode how) {
  SDL_Surface* pixels = SdlPainter::pixels_of(picture);
  if (pixels == nullptr) return;
  SDL_BlendMode mode;
  SDL_GetSurfaceBlendMode(pixels, &mode);
  SDL_SetSurfaceBlendMode(pixels, how);
  SDL_Rect dst = area != nullptr ? *area : SDL_Rect{0, 0, mask->w, mask->h};
  SDL_BlitScaled(pixels, nullptr, mask, &dst);
  SDL_SetSurfaceBlendMode(pixels, mode);
}

// The window's shape: the artwork's alpha at the window's size, with the solid areas and
// pictures added. Pictures come from the painter, which shares them with the controls.
SDL_Surface* shape_mask(const WindowSpec& wanted, const Image& art, SdlPainter& painter) {
  SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, wanted.width, wanted.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (mask == nullptr) return nullptr;
  SDL_FillRect(mask, nullptr, 0);
  add_to_mask(mask, art, nullptr, SDL_BLENDMODE_NONE);
  for (const Rect& r : wanted.solid_areas) fill_rounded(mask, r, kPlateRadius);
  for (const auto& [area, png] : wanted.solid_pictures) {
    if (const auto part = painter.decode_png(png)) {
      const SDL_Rect dst{area.x, area.y, area.w, area.h};
      add_to_mask(mask, *part, &dst, SDL_BLENDMODE_BLEND);
    }
  }
  return mask;
}

// What the worker prepares for a shaped window: the artwork, and the mask made from it.
struct PreparedShape {
  std::shared_ptr<const Image> art;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> mask{nullptr, SDL_FreeSurface};
};

SDL_HitTestResult hit_test(SDL_Window*, const SDL_Point* p, void* data) {
  const auto* wanted = static_cast<const WindowSpec*>(data);
  return wanted->drags_window && wanted->drags_window(p->x, p->y) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

unsigned modifiers(Uint16 mod) {
  return ((mod & KMOD_SHIFT) ? kShift : 0u) | ((mod & KMOD_CTRL) ? kCtrl : 0u) | ((mod & KMOD_ALT) ? kAlt : 0u);
}

Key key_of(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return Key::Other;
  }
}

}  // namespace

SdlHost::SdlHost() {
  // Drawing goes to the window's own framebuffer in software: on machines without a GPU this
  // starts in about half the time and a fifth of the memory of SDL's OpenGL framebuffer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Closing the window is a close request for the runtime to handle, not a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) start_error_ = std::string("SDL cannot start: ") + SDL_GetError();
#ifdef __linux__
  // The short sleeps before a deadline wake within microseconds rather than the default 50.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
  counter_start_ = SDL_GetPerformanceCounter();
  counter_rate_ = std::max<std::uint64_t>(SDL_GetPerformanceFrequency(), 1);
}

SdlHost::~SdlHost() {
  close_window();
  SDL_Quit();
}

Micros SdlHost::now() {
  const std::uint64_t c = SDL_GetPerformanceCounter() - counter_start_;
  return Micros(c / counter_rate_ * 1'000'000 + c % counter_rate_ * 1'000'000 / counter_rate_);
}

bool SdlHost::open_window(const WindowSpec& wanted, std::string& why_not) {
  close_window();
  spec_ = wanted;
  // The artwork is decoded and the shape's mask built on a worker while SDL connects to the
  // display below: the two take about as long, and a shaped window needs both (a window that
  // the desktop composites needs only the artwork). They touch only surfaces of their own,
  // and nothing else uses the painter until the worker is done.
  auto shape = std::async(std::launch::async, [this, &wanted] {
    PreparedShape prepared;
    prepared.art = painter_.decode_png(wanted.shape_png);
    if (prepared.art != nullptr) prepared.mask.reset(shape_mask(wanted, *prepared.art, painter_));
    return prepared;
  });
  if (!video_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      why_not = SDL_GetError();
      return false;
    }
    video_ = true;
    // With no display SDL falls back to drivers that show nothing; only take them when asked.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if ((name == "offscreen" || name == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
      why_not = "there is no display";
      return false;
    }
    SDL_StopTextInput();
  }
  const int w = std::max(wanted.width, 1), h = std::max(wanted.height, 1);
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;

  // A shaped window where the platform has them; the shape is set before the framebuffer exists.
  shaped_ = false;
  // The artwork is decoded once: the painter shares it with the control that draws it.
  PreparedShape prepared = shape.get();
  shape_image_ = prepared.art;
  if (shape_image_ != nullptr) open_see_through(w, h, flags);
  const bool wants_shape = window_ == nullptr && shape_image_ != nullptr;
  if (SDL_Surface* mask = wants_shape ? prepared.mask.release() : nullptr) {
    window_ = SDL_CreateShapedWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window_ != nullptr) {
      SDL_WindowShapeMode mode;
      mode.mode = ShapeModeBinarizeAlpha;
      mode.parameters.binarizationCutoff = kShapeCutoff;
      shaped_ = SDL_SetWindowShape(window_, mask, &mode) == 0;
      if (!shaped_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
      }
    }
    SDL_FreeSurface(mask);
  }
  if (window_ == nullptr) {
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  }
  if (window_ == nullptr) {
    why_not = SDL_GetError();
    return false;
  }
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (spec_.drags_window) SDL_SetWindowHitTest(window_, hit_test, &spec_);

  attach_surface();
  return true;
}

void SdlHost::set_cursor() {
  if (cursor_ != nullptr) return;
  // SDL copies the cursor's pixels, so the decoded picture need not outlive this call.
  if (const auto pointer = painter_.decode_png(spec_.cursor_png)) {
    if (SDL_Surface* pixels = SdlPainter::pixels_of(*pointer)) {
      cursor_ = SDL_CreateColorCursor(pixels, spec_.cursor_hot_x, spec_.cursor_hot_y);
      if (cursor_ != nullptr) SDL_SetCursor(cursor_);
    }
  }
}

bool SdlHost::open_see_through(int w, int h, std::uint32_t flags) {
  // Decided once, at start: a compositor that comes or goes later finds the window as it is.
  const unsigned long visual = x11::compositing_visual();
  if (visual == 0) return false;
  SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(visual).c_str());
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  // Only this window: a message box keeps the default visual.
  SDL_ResetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
  if (window_ == nullptr) return false;
  // The framebuffer must carry the alpha that the compositor reads, and the clicks must be
  // able to keep to the drawing (each present shapes the window's input to its frame).
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const bool blends = surface != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                      x11::can_shape_input(window_);
  if (!blends) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  painter_.set_ground(SdlPainter::kNoGround);
  see_through_ = true;
  return true;
}

void SdlHost::attach_surface() {
  SDL_Surface* surface = window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
  if (surface == painter_.target()) return;
  painter_.set_target(surface);
  if (surface != nullptr) painter_.clear({0, 0, surface->w, surface->h});
}

void SdlHost::close_window() {
  painter_.set_target(nullptr);
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (cursor_ != nullptr) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(cursor_);
    cursor_ = nullptr;
  }
  shape_image_.reset();
  shaped_ = false;
  see_through_ = false;
  input_shape_.reset();
  painter_.set_ground(SdlPainter::kGround);
}

void SdlHost::present(const Rect& area) {
  if (window_ == nullptr) return;
  painter_.flush();
  SDL_Surface* surface = painter_.target();
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) == 0) {
    // The first frame is complete: show the window with it.
    if (see_through_) input_shape_.follow(window_, surface, {0, 0, surface->w, surface->h});
    SDL_ShowWindow(window_);
    SDL_UpdateWindowSurface(window_);
    // The pointer's picture waits for the first frame: until the window shows, no pointer
    // can be over it, and the start is shorter by its decoding and the server's round trip.
    set_cursor();
    return;
  }
  const Rect r = intersected(area, {0, 0, surface->w, surface->h});
  if (r.empty()) return;
  const SDL_Rect sr{r.x, r.y, r.w, r.h};
  // As on a layered window, clicks go where the frame is drawn and pass where it is not.
  if (see_through_) input_shape_.follow(window_, surface, sr);
  SDL_UpdateWindowSurfaceRects(window_, &sr, 1);
}

std::optional<Input> SdlHost::translate(const SDL_Event& e) {
  Input in;
  switch (e.type) {
    case SDL_QUIT:
      in.kind = Input::Kind::Quit;
      in.code = 0;
      return in;
    case SDL_MOUSEMOTION:
      in.kind = Input::Kind::PointerMove;
      in.x = e.motion.x;
      in.y = e.motion.y;
      return in;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button < SDL_BUTTON_LEFT || e.button.button > SDL_BUTTON_RIGHT) return std::nullopt;
      in.kind = e.type == SDL_MOUSEBUTTONDOWN ? Input::Kind::PointerPress : Input::Kind::PointerRelease;
      in.x = e.button.x;
      in.y = e.button.y;
      in.button = e.button.button;
      return in;
    case SDL_MOUSEWHEEL: {
      const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (steps == 0) return std::nullopt;
      in.kind = Input::Kind::Wheel;
      in.x = e.wheel.mouseX;
      in.y = e.wheel.mouseY;
      in.wheel = steps;
      return in;
    }
    case SDL_KEYDOWN:
      in.kind = Input::Kind::Key;
      in.key = key_of(e.key.keysym.sym);
      in.modifiers = modifiers(e.key.keysym.mod);
      return in;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE:
          in.kind = Input::Kind::PointerLeave;
          return in;
        case SDL_WINDOWEVENT_CLOSE:
          in.kind = Input::Kind::CloseRequest;
          return in;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          attach_surface();
          in.kind = Input::Kind::Expose;
          return in;
        case SDL_WINDOWEVENT_EXPOSED:
          in.kind = Input::Kind::Expose;
          return in;
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

std::optional<Input> SdlHost::wait_input(Micros deadline) {
  SDL_Event e;
  for (;;) {
    while (SDL_PollEvent(&e)) {
      if (auto in = translate(e)) return in;
    }
    const Micros t = now();
    if (t >= deadline) return std::nullopt;
    const Micros left = deadline - t;
    if (left >= kLastStretch + 2000) {
      // Wait in the system for input. SDL counts this wait in whole milliseconds and may end
      // it up to one late, so it ends at least a millisecond before the last stretch.
      const int ms = deadline == kForever ? -1 : int(std::min<Micros>((left - kLastStretch) / 1000 - 1, INT_MAX));
      if (SDL_WaitEventTimeout(&e, ms) != 0) {
        if (auto in = translate(e)) return in;
      } else if (ms < 0) {
        SDL_Delay(10);  // waiting failed (no event system): do not spin
      }
    } else if (left > kLastStretch) {
      // Sleep to the start of the last stretch; with the timer slack at 1 us the system
      // wakes us well within it. Input that comes meanwhile waits at most these 2 ms.
      std::this_thread::sleep_for(std::chrono::microseconds(left - kLastStretch));
    } else {
      // The last stretch: only the clock is looked at, between yields of the processor, so
      // the deadline is met within a few microseconds, as a spin would meet it, while the
      // core is free for anyone else who wants it. Looking at the input costs SDL tens of
      // microseconds a time; input that comes now is taken by the next wait, just after.
      while (now() < deadline) std::this_thread::yield();
      return std::nullopt;
    }
  }
}

void SdlHost::set_lost_road(LostRoad road) { watch_display_connection(road); }

std::optional<Point> SdlHost::pointer_position() {
  if (window_ == nullptr) return std::nullopt;
  // Bring SDL's idea of the pointer up to date with what the display has sent meanwhile.
  SDL_PumpEvents();
  if (SDL_GetMouseFocus() != window_) return std::nullopt;
  Point p;
  SDL_GetMouseState(&p.x, &p.y);
  // While a button is held SDL keeps the focus and reports places beyond the window.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (!Rect{0, 0, w, h}.contains(p.x, p.y)) return std::nullopt;
  return p;
}

void SdlHost::error_box(std::string_view title, std::string_view text) {
  const std::string t(title), m(text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), m.c_str(), window_);
}

}  // namespace host
