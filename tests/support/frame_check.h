#pragma once
// Compares what the headless host shows with a fresh repaint of the whole window. Call it
// inside the program's wait (a probe), when everything asked for has been drawn.

#include <string>

#include "host/headless/headless_host.h"
#include "runtime/runtime.h"

namespace harness {

struct FrameDifference {
  int pixels = 0;
  host::Rect where;  // the smallest rectangle that holds them
  std::string text() const;
};

FrameDifference against_full_repaint(host::HeadlessHost& h, rt::WindowId window);

}  // namespace harness
