#pragma once
// What the runtime needs of the machine: a clock, waiting for input until a deadline,
// a window to present frames in, a message box.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/painter.h"

namespace host {

// Microseconds on a monotonic clock.
using Micros = std::int64_t;
inline constexpr Micros kForever = std::numeric_limits<Micros>::max();

enum class Key { Escape, Enter, Up, Down, PageUp, PageDown, Home, End, Other };

enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };

struct Input {
  enum class Kind {
    PointerMove,     // x, y
    PointerPress,    // x, y, button (1 left, 2 middle, 3 right)
    PointerRelease,  // x, y, button
    PointerLeave,    // the pointer left the window
    Wheel,           // x, y, wheel (positive: away from the user, scroll up)
    Key,             // key, modifiers
    CloseRequest,    // the window manager asks the window to close
    Quit,            // the session asks the program to quit; code
    Expose,          // the whole window must be drawn again
  };
  Kind kind = Kind::PointerMove;
  int x = 0, y = 0;
  int button = 1;
  int wheel = 0;
  Key key = Key::Other;
  unsigned modifiers = 0;
  int code = 0;
};

// A point in window pixels.
struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct WindowSpec {
  int width = 0, height = 0;
  // PNG whose alpha gives the window's shape; empty for a plain rectangle.
  std::span<const std::uint8_t> shape_png;
  // PNG of the mouse pointer and its hot spot; empty for the system arrow.
  std::span<const std::uint8_t> cursor_png;
  int cursor_hot_x = 0, cursor_hot_y = 0;
  // Tells, in window pixels, whether a press there drags the window.
  std::function<bool(int x, int y)> drags_window;
  // Areas that belong to the shaped window whatever the shape's alpha there (the controls
  // that lie on transparent artwork).
  // Drawn with rounded corners, as plates of the window's ground.
  std::vector<Rect> solid_areas;
  // Pictures whose alpha, stretched over the area, joins the shape (a ring that reaches
  // past the artwork).
  std::vector<std::pair<Rect, std::span<const std::uint8_t>>> solid_pictures;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual Micros now() = 0;
  // Returns the next input, or nothing once the deadline has come. Never returns
  // before the deadline without input; sleeps but for the last fraction of a millisecond.
  virtual std::optional<Input> wait_input(Micros deadline) = 0;

  // Opens the window, hidden until the first present; false, with the reason, when it cannot.
  virtual bool open_window(const WindowSpec& wanted, std::string& why_not) = 0;
  virtual void close_window() = 0;
  virtual Painter& painter() = 0;
  // Shows what has been painted inside the rectangle.
  virtual void present(const Rect& area) = 0;
  // Where the pointer is now, in window pixels; nothing while it is outside the window (or
  // no window is open). Input tells where the pointer was; a handler that ran for seconds
  // has to ask where it is.
  virtual std::optional<Point> pointer_position() = 0;

  // A modal error box (UTF-8), returning when the user has dismissed it.
  virtual void error_box(std::string_view title, std::string_view text) = 0;

  // Why the host could not start, or empty when it did; the runtime then ends the program
  // with a fatal error before anything else.
  virtual std::string start_error() const { return {}; }

  // The road the host takes when the machine goes away under the program (the display is
  // lost). The host may notice it deep inside a system library that cannot be unwound or
  // returned to, so the road must end the process itself and never return.
  using LostRoad = void (*)(std::string_view why);
  virtual void set_lost_road(LostRoad road) { (void)road; }
};

}  // namespace host
