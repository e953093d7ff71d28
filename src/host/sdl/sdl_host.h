#pragma once
// The real window, through SDL2: a borderless window shaped by its artwork's alpha, drawn in
// software into the window's own framebuffer by the same painter as the headless host.

#include <memory>

#include "host/host.h"
#include "host/sdl/sdl_painter.h"
#include "host/sdl/x11_desktop.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace host {

class SdlHost : public Host {
 public:
  // Starts SDL's event handling only; the window comes with open_window.
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  Micros now() override;
  std::optional<Input> wait_input(Micros deadline) override;
  bool open_window(const WindowSpec& wanted, std::string& why_not) override;
  void close_window() override;
  Painter& painter() override { return painter_; }
  void present(const Rect& area) override;
  std::optional<Point> pointer_position() override;
  void error_box(std::string_view title, std::string_view text) override;
  std::string start_error() const override { return start_error_; }
  void set_lost_road(LostRoad road) override;

  // Whether the open window took the artwork's shape (false: a plain dark rectangle).
  bool shaped() const { return shaped_; }
  // Whether the open window blends per pixel with a compositing desktop (no ground, no
  // shape: clicks keep to what is drawn through the window's input shape alone).
  bool see_through() const { return see_through_; }

 private:
  std::optional<Input> translate(const SDL_Event& event);
  void attach_surface();
  // Gives the window the pointer's picture that it asked for, once it has shown.
  void set_cursor();
  // Opens the window on the desktop's 32-bit visual when a compositing manager runs; false,
  // with nothing opened, otherwise.
  bool open_see_through(int w, int h, std::uint32_t flags);

  SdlPainter painter_;
  SDL_Window* window_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  std::shared_ptr<const Image> shape_image_;
  WindowSpec spec_;
  bool video_ = false;
  bool shaped_ = false;
  bool see_through_ = false;
  x11::InputShape input_shape_;
  std::uint64_t counter_start_ = 0, counter_rate_ = 1;
  std::string start_error_;  // why SDL could not start, empty when it did
};

}  // namespace host
