#pragma once
// What the real window needs of X11 itself, beside SDL: whether a compositing manager blends
// the windows of the screen, the 32-bit visual that it blends per pixel, and an input shape
// that lets clicks on the transparent artwork reach what lies beneath. Xlib stays in here.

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

// Within the area, takes pointer input only where the frame (ARGB8888, the window's size) is
// not fully transparent, as a layered window does; outside the area the input shape stays as
// it was. What the window shows is not cut. Call only when can_shape_input said yes.
void shape_input(SDL_Window* window, SDL_Surface* frame, const SDL_Rect& area);

}  // namespace host::x11
