// The least an SDL program can do to show a window of the program's size: bench/startup.sh
// measures it by the same method as the program, so that the program's start-up time and
// memory can be read as ratios to it. Like the program it is borderless and draws one frame
// in software into SDL's window framebuffer, then shows the window with it; it waits until
// it is closed (or Escape).

#include <SDL.h>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Log("SDL cannot start: %s", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 650, 891,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) {
    SDL_Log("no window: %s", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x20, 0x18, 0x14));
  SDL_ShowWindow(window);
  SDL_UpdateWindowSurface(window);

  SDL_Event e;
  while (SDL_WaitEvent(&e) != 0) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) break;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) break;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
