#pragma once
// The base of every control on a window: its place, the shared properties 0 to 7,
// drawing and pointer input, and the raising of its events.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "host/host.h"
#include "host/painter.h"
#include "runtime/value.h"
#include "runtime/window_template.h"

namespace rt {

class Window;

// Property numbers shared by every control.
enum : int {
  kPropLeft = 0,
  kPropTop = 1,
  kPropWidth = 2,
  kPropHeight = 3,
  kPropTag = 4,
  kPropVisible = 5,
  kPropDisabled = 6,
  kPropMousePointer = 7,
};

class Control {
 public:
  Control(Window& window, const ControlTemplate& t);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlId id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::string& type() const { return type_; }
  Window& window() const { return window_; }

  host::Rect rect() const { return rect_; }
  bool visible() const { return visible_; }
  bool disabled() const { return disabled_; }

  // Properties. The base serves 0 to 7 and reports any other number as a fatal error;
  // a type serves its own numbers and passes the rest on to the base.
  virtual Value get_property(int number, int index);
  virtual void set_property(int number, int index, const Value& value);

  // Drawing, in window coordinates, clipped by the caller; the window draws only visible controls.
  virtual void paint(host::Painter& painter);
  // Where paint() draws; what invalidate() asks to draw again.
  virtual host::Rect paint_area() const { return rect_; }
  // Drawn after every control (an open drop-down list, for one).
  virtual void paint_overlay(host::Painter&) {}
  // Gets ready what the control may draw later but has not drawn yet (a hidden picture), once
  // the window's first frame is up, so that the frame that first shows it is not late.
  virtual void prepare(host::Painter&) {}

  // Whether the point (window coordinates) belongs to the control for the pointer.
  virtual bool hit(int x, int y) const;
  // Whether a press at the point drags the window (the skin's artwork does).
  virtual bool drags_window(int, int) const { return false; }
  // The picture whose alpha shapes the window (the skin's artwork); empty for none.
  virtual std::span<const std::uint8_t> window_shape() const { return {}; }
  // Where the control may ever draw, which must stay part of a shaped window even where the
  // artwork beneath is transparent (an open list reaches past its box).
  virtual host::Rect solid_area() const { return rect_; }
  // A picture whose alpha, stretched over solid_area(), tells which part of it stays; empty
  // for all of it.
  virtual std::span<const std::uint8_t> solid_picture() const { return {}; }

  // Pointer input, in window coordinates.
  virtual void pointer_enter(int, int) {}
  virtual void pointer_leave() {}
  virtual void pointer_move(int, int) {}
  virtual void pointer_press(int, int, int) {}
  virtual void pointer_release(int, int, int) {}
  virtual void wheel(int, int, int) {}
  // Keys reach only the control that holds the grab (see Window::grab); true when used.
  virtual bool key(host::Key, unsigned) { return false; }
  // The grab was taken away (the window is closing, or another control took it).
  virtual void grab_lost() {}

  // Called once the window and every control have been built.
  virtual void built() {}

 protected:
  // Raises one of the control's events: its bound handler runs at once, if any.
  void raise_event(int event, std::initializer_list<std::int64_t> args = {});
  // Asks for the control's area, or another area, to be drawn again.
  void invalidate();
  void invalidate(const host::Rect& area);

  // --- The steps every property write shares ---
  // A write checks the value's kind, compares it with what the control holds, keeps it, and
  // has the control drawn again when it changed. assign() takes all four steps for one
  // member, so that a type serves each of its properties in a line; what a property does
  // beyond them, it does when assign() returns true (it changed).

  // Whether a write that changed a member has the control drawn again.
  enum class Redraw : bool { No, Yes };

  // The written value, when it is of the kind the property takes; a fatal error otherwise.
  const Value& checked(int number, const Value& value, Value::Kind kind) const;

  // An integer.
  bool assign(int number, const Value& value, std::int64_t& member, Redraw redraw = Redraw::Yes);
  // A logical: an integer, true when not 0.
  bool assign(int number, const Value& value, bool& member, Redraw redraw = Redraw::Yes);
  // A text or picture value: the member takes values of the kind it holds.
  bool assign(int number, const Value& value, Value& member, Redraw redraw = Redraw::Yes);
  // A member that keeps its value its own way (a picture with its decoded image): value()
  // gives what it holds, of the kind it takes, and set() keeps a new one and says whether it
  // differed.
  template <class Keeper>
    requires requires(Keeper& k, const Value& v) {
      { k.set(v) } -> std::same_as<bool>;
      { k.value() } -> std::convertible_to<const Value&>;
    }
  bool assign(int number, const Value& value, Keeper& member, Redraw redraw = Redraw::Yes) {
    return changed(member.set(checked(number, value, member.value().kind())), redraw);
  }

  [[noreturn]] void unknown_property(int number) const;

 private:
  // The last step of a write: has the control drawn again when it changed; gives back whether.
  bool changed(bool changed, Redraw redraw);
  // Moves or resizes the control, drawing again where it was and where it is.
  void set_rect(const host::Rect& rect);
  // The integer written to property 0 to 3, as a side of the rectangle.
  int side(int number, const Value& value) const;

  Window& window_;
  ControlId id_;
  std::string name_;
  std::string type_;
  host::Rect rect_;
  Value tag_ = Value::text("");
  bool visible_ = true;
  bool disabled_ = false;
  std::int64_t mouse_pointer_ = 0;
};

}  // namespace rt
