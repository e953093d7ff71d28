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

void shape_input(SDL_Window* window, SDL_Surface* frame, const SDL_Rect& area) {
  Display* display = nullptr;
  Window xwindow = None;
  if (frame == nullptr || !x11_window_of(window, display, xwindow)) return;
  SDL_Rect r;
  const SDL_Rect whole{0, 0, frame->w, frame->h};
  if (SDL_IntersectRect(&area, &whole, &r) != SDL_TRUE) return;
  // A bitmap of the area in XBM order: rows of whole bytes, the leftmost pixel in the lowest bit.
  const int stride = (r.w + 7) / 8;
  std::vector<char> bits(std::size_t(stride) * std::size_t(r.h), 0);
  if (SDL_LockSurface(frame) != 0) return;
  for (int y = 0; y < r.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame->pixels) +
                                                             std::ptrdiff_t(r.y + y) * frame->pitch) + r.x;
    char* out = &bits[std::size_t(y) * std::size_t(stride)];
    for (int x = 0; x < r.w; ++x) {
      if ((row[x] >> 24) != 0) out[x / 8] = char(out[x / 8] | (1 << (x % 8)));
    }
  }
  SDL_UnlockSurface(frame);
  const Pixmap pixmap = XCreateBitmapFromData(display, xwindow, bits.data(), unsigned(r.w), unsigned(r.h));
  if (pixmap == None) return;
  // The area leaves the shape and comes back as the frame's alpha has it now.
  XRectangle gone{short(r.x), short(r.y), static_cast<unsigned short>(r.w), static_cast<unsigned short>(r.h)};
  XShapeCombineRectangles(display, xwindow, ShapeInput, 0, 0, &gone, 1, ShapeSubtract, Unsorted);
  XShapeCombineMask(display, xwindow, ShapeInput, r.x, r.y, pixmap, ShapeUnion);
  XFreePixmap(display, pixmap);
  XFlush(display);
}

}  // namespace host::x11
