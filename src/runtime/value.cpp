/*
 * Names a value kind for messages.
 */
#include "runtime/value.h"

namespace rt {

const char* kind_name(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Integer: return "integer";
    case Value::Kind::Text: return "text";
    case Value::Kind::Picture: return "picture";
  }
  // Reached only for an out-of-range kind.
  return "?";
}

}  // namespace rt
