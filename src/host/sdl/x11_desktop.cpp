#include "host/sdl/x11_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace host::x11 {

unsigned long compositing_visual() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return 0;
  // SDL's own connection comes with a window only, and the visual must be chosen before one
  // exists: a short connection of our own asks the same server.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  const int screen = DefaultScreen(display);
  const std::string selection = "_NET_WM_CM_S" + std::to_string(screen);
  unsigned long id = 0;
  if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None) {
    XVisualInfo info;
    // The colour masks fill the low 24 bits, so the top byte is what the compositor reads as
    // alpha (premultiplied, as compositors take 32-bit windows).
    if (XMatchVisualInfo(display, screen, 32, TrueColor, &info) != 0 &&
        (info.red_mask | info.green_mask | info.blue_mask) == 0xFFFFFFul) {
      id = info.visualid;
    }
  }
  XCloseDisplay(display);
  return id;
}

namespace {

bool x11_window_of(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  display = wm.info.x11.display;
  xwindow = wm.info.x11.window;
  return true;
}

}  // namespace

bool can_shape_input(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = None;
  if (!x11_window_of(window, display, xwindow)) return false;
  int events = 0, errors = 0, major = 0, minor = 0;
  return XShapeQueryExtension(display, &events, &errors) != 0 && XShapeQueryVersion(display, &major, &minor) != 0 &&
         (major > 1 || (major == 1 && minor >= 1));
}

void InputShape::follow(SDL_Window* window, SDL_Surface* frame, const SDL_Rect& area) {
  Display* display = nullptr;
  Window xwindow = None;
  if (frame == nullptr || !x11_window_of(window, display, xwindow)) return;
  const int stride = (frame->w + 7) / 8;
  bool changed = false;
  if (frame->w != width_ || frame->h != height_ || bits_.empty()) {
    // A window starts out taking input everywhere: the first frame always sends its shape.
    bits_.assign(std::size_t(stride) * std::size_t(frame->h), 0);
    width_ = frame->w;
    height_ = frame->h;
    changed = true;
  }
  SDL_Rect r;
  const SDL_Rect whole{0, 0, frame->w, frame->h};
  if (SDL_IntersectRect(&area, &whole, &r) == SDL_TRUE && SDL_LockSurface(frame) == 0) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                                               std::ptrdiff_t(y) * frame->pitch);
      char* out = &bits_[std::size_t(y) * std::size_t(stride)];
      for (int x = r.x; x < r.x + r.w; ++x) {
        const char bit = char(1 << (x % 8));
        const bool in = (row[x] >> 24) != 0;
        if (in != ((out[x / 8] & bit) != 0)) {
          out[x / 8] = char(out[x / 8] ^ bit);
          changed = true;
        }
      }
    }
    SDL_UnlockSurface(frame);
  }
  if (!changed) return;
  const Pixmap pixmap = XCreateBitmapFromData(display, xwindow, bits_.data(), unsigned(width_), unsigned(height_));
  if (pixmap == None) return;
  XShapeCombineMask(display, xwindow, ShapeInput, 0, 0, pixmap, ShapeSet);
  XFreePixmap(display, pixmap);
  XFlush(display);
}

}  // namespace host::x11
