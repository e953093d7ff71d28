// Control properties read and written by the program, and the observer that tests and
// measurements set to see every write as it happens.

#include <utility>

#include "runtime/runtime.h"
#include "runtime/state.h"

namespace rt {
namespace {

WriteObserver& observer() {
  static WriteObserver o;
  return o;
}

}  // namespace

void set_write_observer(WriteObserver o) { observer() = std::move(o); }

Value get_control_property(WindowId window, ControlId control, int property, int index) {
  return loaded_control(window, control).get_property(property, index);
}

void set_control_property(WindowId window, ControlId control, int property, int index, const Value& value) {
  loaded_control(window, control).set_property(property, index, value);
  if (observer()) observer()(window, control, property, value);
}

}  // namespace rt
