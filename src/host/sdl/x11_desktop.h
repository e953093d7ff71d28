#pragma once
// What the real window needs of X11 itself, beside SDL: whether a compositing manager blends
// the windows of the screen, the 32-bit visual that it blends per pixel, and an input shape
// that lets clicks on the transparent artwork reach what lies beneath. Xlib stays in here.

#include <vector>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace host::x11 {

// The id of a 32-bit TrueColor visual whose top byte is alpha, when SDL's video runs on X11
// and a compositing manager owns the screen's _NET_WM_CM_S<n> selection; 0 otherwise.
unsigned long compositing_visual();

// Whether the window can be given an input shape: an X11 window, on a server whose shape
// extension has input shapes (version 1.1).
bool can_shape_input(SDL_Window* window);

// The window's input shape, following its frame as a layered window's does: the window takes
// pointer input only where the frame (ARGB8888, the window's size) is not fully transparent.
// What the window shows is not cut.
class InputShape {
 public:
  // Looks at the frame within the area; when that changes where the window takes input, the
  // server gets the whole new shape in one request (the pointer resting on a spot that stays
  // in sees no crossing). Use only on a window that can_shape_input said yes for.
  void follow(SDL_Window* window, SDL_Surface* frame, const SDL_Rect& area);
  // Forgets the shape, for the next window.
  void reset() { bits_.clear(); }

 private:
  // The window's bitmap in XBM order: rows of whole bytes, the leftmost pixel in the lowest bit.
  std::vector<char> bits_;
  int width_ = 0, height_ = 0;
};

}  // namespace host::x11
