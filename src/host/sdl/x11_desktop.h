#pragma once
// What the real window needs of X11 itself, beside SDL: whether a compositing manager blends
// the windows of the screen, the 32-bit visual that it blends per pixel, and an input shape
// that lets clicks on the transparent artwork reach what lies beneath. Xlib stays in here.

struct SDL_Window;
struct SDL_Surface;

namespace host::x11 {

// The id of a 32-bit TrueColor visual whose top byte is alpha, when SDL's video runs on X11
// and a compositing manager owns the screen's _NET_WM_CM_S<n> selection; 0 otherwise.
unsigned long compositing_visual();

// Takes pointer input only where the mask (ARGB8888, the window's size) is not fully
// transparent; the window's drawing is not cut. False when that cannot be done: no X11
// window, or a server without input shapes.
bool set_input_shape(SDL_Window* window, SDL_Surface* mask);

}  // namespace host::x11
