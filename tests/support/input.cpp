/*
 * Builds host::Input values for test scripts, setting only the fields each kind uses. wheel_at
 * reuses pointer with the Wheel kind, then adds the notches.
 */
#include "support/input.h"

namespace harness {

host::Input pointer(host::Input::Kind kind, int x, int y, int button) {
  host::Input in;
  in.kind = kind;
  in.x = x;
  in.y = y;
  in.button = button;
  return in;
}

host::Input wheel_at(int x, int y, int notches) {
  host::Input in = pointer(host::Input::Kind::Wheel, x, y);
  in.wheel = notches;
  return in;
}

host::Input key(host::Key key, unsigned modifiers) {
  host::Input in;
  in.kind = host::Input::Kind::Key;
  in.key = key;
  in.modifiers = modifiers;
  return in;
}

}  // namespace harness
