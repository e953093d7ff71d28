#pragma once
// Input as the host delivers it, for a test's script: h.at(time, harness::key(Key::Down)).
// An input that needs nothing more than its kind is written Input{.kind = ...}.

#include "host/host.h"

namespace harness {

// A pointer input at a window point: a move, a press or release of a button (1 left,
// 3 right), a leave, or a wheel (see wheel_at).
host::Input pointer(host::Input::Kind kind, int x = 0, int y = 0, int button = 1);
// Notches of the wheel at a window point; positive away from the user.
host::Input wheel_at(int x, int y, int notches);
host::Input key(host::Key key, unsigned modifiers = 0);

}  // namespace harness
