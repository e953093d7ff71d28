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

bool set_input_shape(SDL_Window* window, SDL_Surface* mask) {
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (window == nullptr || mask == nullptr || SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE ||
      wm.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  Display* display = wm.info.x11.display;
  const Window xwindow = wm.info.x11.window;
  int events = 0, errors = 0, major = 0, minor = 0;
  // Input shapes came with version 1.1 of the extension.
  if (XShapeQueryExtension(display, &events, &errors) == 0 || XShapeQueryVersion(display, &major, &minor) == 0 ||
      (major < 1 || (major == 1 && minor < 1))) {
    return false;
  }
  // A bitmap in XBM order: rows of whole bytes, the leftmost pixel in the lowest bit.
  const int stride = (mask->w + 7) / 8;
  std::vector<char> bits(std::size_t(stride) * std::size_t(mask->h), 0);
  if (SDL_LockSurface(mask) != 0) return false;
  for (int y = 0; y < mask->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(mask->pixels) +
                                                             std::ptrdiff_t(y) * mask->pitch);
    char* out = &bits[std::size_t(y) * std::size_t(stride)];
    for (int x = 0; x < mask->w; ++x) {
      if ((row[x] >> 24) != 0) out[x / 8] = char(out[x / 8] | (1 << (x % 8)));
    }
  }
  SDL_UnlockSurface(mask);
  const Pixmap pixmap = XCreateBitmapFromData(display, xwindow, bits.data(), unsigned(mask->w), unsigned(mask->h));
  if (pixmap == None) return false;
  XShapeCombineMask(display, xwindow, ShapeInput, 0, 0, pixmap, ShapeSet);
  XFreePixmap(display, pixmap);
  XFlush(display);
  return true;
}

}  // namespace host::x11
