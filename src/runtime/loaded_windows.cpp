// The loaded windows: loading one from its template (its controls built, its created event
// raised, the host's window opened and drawn), closing one on request, and releasing them.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "runtime/runtime.h"
#include "runtime/state.h"

namespace rt {
namespace {

// Takes the window off the screen and out of reach; its memory is kept until the end.
void release_window(Window* window) {
  auto& windows = state().windows;
  auto it = std::find_if(windows.begin(), windows.end(), [&](auto& w) { return w.get() == window; });
  if (it == windows.end()) return;
  state().released.push_back(std::move(*it));
  windows.erase(it);
  the_host().close_window();
}

}  // namespace

std::string id_text(WindowId w) { return std::to_string(static_cast<int>(w)); }
std::string id_text(ControlId c) { return std::to_string(static_cast<int>(c)); }

Window* find_window(WindowId id) {
  for (auto& w : state().windows) {
    if (w->id() == id) return w.get();
  }
  return nullptr;
}

Window& loaded_window(WindowId id) {
  Window* w = find_window(id);
  if (w == nullptr) fatal_error(std::nullopt, "window " + id_text(id) + " is not loaded");
  return *w;
}

Control& loaded_control(WindowId window, ControlId control) {
  Window& w = loaded_window(window);
  Control* c = w.find(control);
  if (c == nullptr) {
    fatal_error(std::nullopt, "window " + w.window_template().name + " has no control " + id_text(control));
  }
  return *c;
}

void release_all_windows() {
  while (!state().windows.empty()) release_window(state().windows.back().get());
}

Control* find_control(WindowId window, ControlId control) {
  Window* w = find_window(window);
  return w != nullptr ? w->find(control) : nullptr;
}

void load_window(WindowId id) {
  State& s = state();
  if (s.templates == nullptr) fatal_error(std::nullopt, "load_window before start_runtime");
  const WindowTemplate* t = nullptr;
  for (const WindowTemplate& w : s.templates->windows) {
    if (w.id == id) t = &w;
  }
  if (t == nullptr) fatal_error(std::nullopt, "there is no window " + id_text(id));
  if (find_window(id) != nullptr) fatal_error(std::nullopt, "window " + t->name + " is loaded already");
  if (t->width <= 0 || t->height <= 0) fatal_error(std::nullopt, "window " + t->name + " has no size");

  s.windows.push_back(std::make_unique<Window>(*t));
  Window& w = *s.windows.back();
  // Events raised while the controls are being built are not delivered.
  s.delivering = false;
  w.build();
  s.delivering = true;
  dispatch_control_event(id, kWindowSelf, kWindowCreated);
  if (find_window(id) == nullptr) return;  // the created handler closed it

  host::WindowSpec wanted;
  wanted.width = w.width();
  wanted.height = w.height();
  for (const auto& c : w.controls()) {
    if (auto shape = c->window_shape(); !shape.empty()) wanted.shape_png = shape;
    const host::Rect area = c->solid_area();
    if (area.empty()) continue;
    if (auto picture = c->solid_picture(); !picture.empty()) {
      wanted.solid_pictures.emplace_back(area, picture);
    } else {
      wanted.solid_areas.push_back(area);
    }
  }
  wanted.cursor_png = t->cursor_png;
  wanted.cursor_hot_x = t->cursor_hot_x;
  wanted.cursor_hot_y = t->cursor_hot_y;
  wanted.drags_window = [id](int x, int y) {
    Window* win = find_window(id);
    return win != nullptr && state().delivering && win->drags_window(x, y);
  };
  if (std::string why_not; !the_host().open_window(wanted, why_not)) {
    fatal_error(std::nullopt, "window " + t->name + " cannot be opened: " + why_not);
  }
  w.invalidate_all();
  w.paint(the_host());
  // The first frame is up: what shows only later is decoded and scaled now, rather than in
  // the frame that first shows it.
  w.prepare(the_host().painter());
}

void request_close(WindowId id) {
  State& s = state();
  Window* w = find_window(id);
  if (w == nullptr || !s.delivering) return;
  if (Control* grabbed = w->grabbed()) {
    w->release_grab(grabbed);
    grabbed->grab_lost();
  }
  // The close-asked event cannot refuse: its handler, if any, only hears of it.
  dispatch_control_event(id, kWindowSelf, kWindowCloseAsked);
  dispatch_control_event(id, kWindowSelf, kWindowDestroyed);
  if (find_window(id) == nullptr) return;
  release_window(w);
  if (s.windows.empty() && s.loop_running) {
    s.quit_posted = true;
    s.quit_code = 0;
  }
}

void repaint_window(WindowId id) {
  Window* w = find_window(id);
  if (w == nullptr) return;
  w->invalidate_all();
  w->paint(the_host());
}

}  // namespace rt
