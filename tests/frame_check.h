#pragma once
// Compares what the headless host shows with a fresh repaint of the whole window. Call it
// inside the program's wait (a probe), when everything asked for has been drawn.

#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "runtime/runtime.h"

namespace harness {

struct FrameDifference {
  int pixels = 0;
  host::Rect where;  // the smallest rectangle that holds them
  std::string text() const {
    return std::to_string(pixels) + " pixels over " + std::to_string(where.w) + "x" + std::to_string(where.h) +
           " at " + std::to_string(where.x) + "," + std::to_string(where.y);
  }
};

inline FrameDifference against_full_repaint(host::HeadlessHost& h, rt::WindowId window) {
  static std::vector<std::uint32_t> shown, repainted;  // kept: a test takes thousands
  h.frame(shown);
  rt::repaint_window(window);
  h.frame(repainted);
  FrameDifference d;
  if (shown == repainted) return d;
  const int w = h.window_spec().width;
  for (std::size_t i = 0; i < shown.size() && i < repainted.size(); ++i) {
    if (((shown[i] ^ repainted[i]) & 0xFFFFFF) == 0) continue;
    ++d.pixels;
    d.where = host::united(d.where, {static_cast<int>(i) % w, static_cast<int>(i) / w, 1, 1});
  }
  return d;
}

}  // namespace harness
