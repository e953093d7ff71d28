#pragma once
// A loaded window: its controls in stacking order, the pointer, the grab, and what
// must be drawn again.

#include <memory>
#include <vector>

#include "host/host.h"
#include "runtime/control.h"
#include "runtime/window_template.h"

namespace rt {

class Timer;

class Window {
 public:
  explicit Window(const WindowTemplate& t);
  ~Window();

  WindowId id() const { return template_.id; }
  const WindowTemplate& window_template() const { return template_; }
  int width() const { return template_.width; }
  int height() const { return template_.height; }

  // Builds the controls through the started libraries.
  void build();

  // nullptr when the window has no such control.
  Control* find(ControlId id) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // Drawing.
  void invalidate(const host::Rect& area);
  void invalidate_all() { invalidate({0, 0, width(), height()}); }
  bool needs_paint() const { return !dirty_.empty(); }
  // Draws what must be drawn again and presents it.
  void paint(host::Host& host);
  // Lets every control get ready what it will draw later (see Control::prepare).
  void prepare(host::Painter& painter);

  // Input, in window coordinates.
  void pointer_move(int x, int y);
  void pointer_press(int x, int y, int button);
  void pointer_release(int x, int y, int button);
  void pointer_leave();
  void wheel(int x, int y, int dy);
  // Returns true when the key was used by a control.
  bool key(host::Key key, unsigned modifiers);

  // A control that takes the grab receives all pointer input and the keys until it lets go.
  void grab(Control* control);
  void release_grab(Control* control);
  Control* grabbed() const { return grab_; }

  bool drags_window(int x, int y) const;

  // Timers on this window.
  void add_timer(Timer* timer) { timers_.push_back(timer); }
  void remove_timer(Timer* timer);
  const std::vector<Timer*>& timers() const { return timers_; }

 private:
  Control* topmost_at(int x, int y) const;
  void set_hover(Control* control, int x, int y);
  // Looks again at which control is under the pointer, where the host says the pointer is
  // now; nothing while a control holds the grab.
  void follow_pointer();

  WindowTemplate template_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Timer*> timers_;
  host::Rect dirty_;
  Control* hover_ = nullptr;
  Control* pressed_ = nullptr;
  Control* grab_ = nullptr;
};

}  // namespace rt
