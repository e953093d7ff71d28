#include "host/sdl/lost_display.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace host {
namespace {

Host::LostRoad g_road = nullptr;

// Xlib calls this inside its own reading or writing once the connection is broken. It must
// not return (Xlib would then exit with 1) and nothing may be thrown through Xlib's frames,
// so the road it takes ends the process from here.
int on_connection_broken(Display* display) {
  const int error = errno;
  std::string why = "the connection to the X display";
  if (const char* name = display != nullptr ? DisplayString(display) : nullptr; name != nullptr && *name != 0) {
    why += ' ';
    why += name;
  }
  why += " is lost";
  // A server that ended leaves a broken pipe or a reset connection; anything else is worth naming.
  if (error != 0 && error != EPIPE && error != ECONNRESET && error != EAGAIN) {
    why += " (";
    why += std::strerror(error);
    why += ')';
  }
  if (g_road != nullptr) g_road(why);
  std::fprintf(stderr, "%s\n", why.c_str());
  std::fflush(stderr);
  std::_Exit(-1);
}

}  // namespace

void watch_display_connection(Host::LostRoad road) {
  g_road = road;
  // The handler is Xlib's, for the whole process; SDL opens the display through the same
  // libX11, so its connection is watched too.
  XSetIOErrorHandler(on_connection_broken);
}

}  // namespace host
