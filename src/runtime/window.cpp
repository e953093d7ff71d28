#include "runtime/window.h"

#include <algorithm>

#include "runtime/runtime.h"
#include "runtime/timer.h"

namespace rt {

// Builds a control through the started libraries (defined in runtime.cpp).
std::unique_ptr<Control> create_control(Window& window, const ControlTemplate& t);

Window::Window(const WindowTemplate& t) : template_(t) {}

Window::~Window() {
  // Timers take themselves off the list as they go.
  grab_ = hover_ = pressed_ = nullptr;
  while (!controls_.empty()) controls_.pop_back();
}

void Window::build() {
  for (const ControlTemplate& t : template_.controls) {
    if (find(t.id) != nullptr || t.id == kWindowSelf) {
      fatal_error(std::nullopt, "control id " + std::to_string(static_cast<int>(t.id)) + " of " + t.name +
                                    " is used twice on window " + template_.name);
    }
    std::unique_ptr<Control> control = create_control(*this, t);
    Control& c = *control;
    controls_.push_back(std::move(control));
    for (const InitialProperty& p : t.properties) c.set_property(p.number, p.index, p.value);
  }
  for (auto& c : controls_) c->built();
}

Control* Window::find(ControlId id) const {
  for (const auto& c : controls_) {
    if (c->id() == id) return c.get();
  }
  return nullptr;
}

void Window::invalidate(const host::Rect& area) {
  dirty_ = host::united(dirty_, host::intersected(area, {0, 0, width(), height()}));
}

void Window::paint(host::Host& host) {
  if (dirty_.empty()) return;
  const host::Rect area = dirty_;
  dirty_ = {};
  host::Painter& p = host.painter();
  p.set_clip(area);
  p.clear(area);
  for (const auto& c : controls_) {
    // A control that does not meet the area has nothing to draw in it (and one far outside the
    // window need not work out places there).
    if (c->visible() && !host::intersected(c->paint_area(), area).empty()) {
      p.set_clip(area);
      c->paint(p);
    }
  }
  if (grab_ != nullptr) {
    p.set_clip(area);
    grab_->paint_overlay(p);
  }
  host.present(area);
}

void Window::prepare(host::Painter& painter) {
  for (const auto& c : controls_) c->prepare(painter);
}

Control* Window::topmost_at(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control* c = it->get();
    if (c->visible() && !c->disabled() && c->hit(x, y)) return c;
  }
  return nullptr;
}

void Window::set_hover(Control* control, int x, int y) {
  if (control == hover_) return;
  Control* old = hover_;
  hover_ = control;
  if (old != nullptr) old->pointer_leave();
  if (control != nullptr && hover_ == control) control->pointer_enter(x, y);
}

void Window::pointer_move(int x, int y) {
  if (grab_ != nullptr) return grab_->pointer_move(x, y);
  set_hover(topmost_at(x, y), x, y);
  if (pressed_ != nullptr) return pressed_->pointer_move(x, y);
  if (hover_ != nullptr) hover_->pointer_move(x, y);
}

void Window::pointer_press(int x, int y, int button) {
  if (grab_ != nullptr) return grab_->pointer_press(x, y, button);
  set_hover(topmost_at(x, y), x, y);
  pressed_ = hover_;
  if (pressed_ != nullptr) pressed_->pointer_press(x, y, button);
}

void Window::pointer_release(int x, int y, int button) {
  Control* pressed = pressed_;
  pressed_ = nullptr;
  if (grab_ != nullptr) {
    grab_->pointer_release(x, y, button);
  } else if (pressed != nullptr) {
    pressed->pointer_release(x, y, button);
  }
  // A click's handler may have run for seconds (a whole count), and the pointer may have
  // moved on or left the window meanwhile: the release point is stale by now.
  follow_pointer();
}

void Window::follow_pointer() {
  if (grab_ != nullptr) return;
  if (const auto at = current_host().pointer_position()) {
    set_hover(topmost_at(at->x, at->y), at->x, at->y);
  } else {
    set_hover(nullptr, 0, 0);
  }
}

void Window::pointer_leave() {
  if (grab_ != nullptr) return;
  set_hover(nullptr, 0, 0);
}

void Window::wheel(int x, int y, int dy) {
  if (grab_ != nullptr) return grab_->wheel(x, y, dy);
  if (Control* c = topmost_at(x, y)) c->wheel(x, y, dy);
}

bool Window::key(host::Key key, unsigned modifiers) {
  if (grab_ == nullptr) return false;
  const bool used = grab_->key(key, modifiers);
  // A key that closed a list gives the pointer back to what lies under it.
  follow_pointer();
  return used;
}

void Window::grab(Control* control) {
  if (grab_ == control) return;
  Control* old = grab_;
  grab_ = control;
  if (old != nullptr) old->grab_lost();
  if (hover_ != nullptr && hover_ != control) {
    Control* h = hover_;
    hover_ = nullptr;
    h->pointer_leave();
  }
}

void Window::release_grab(Control* control) {
  if (grab_ == control) grab_ = nullptr;
}

bool Window::drags_window(int x, int y) const {
  if (grab_ != nullptr) return false;
  const Control* c = topmost_at(x, y);
  return c != nullptr && c->drags_window(x, y);
}

void Window::remove_timer(Timer* timer) { std::erase(timers_, timer); }

}  // namespace rt
