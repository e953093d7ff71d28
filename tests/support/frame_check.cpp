/*
 * Checks incremental drawing by grabbing the shown frame, repainting the whole window and grabbing
 * it again. It counts the pixels that differ and grows one rectangle around them.
 */
#include "support/frame_check.h"

#include <cstdint>
#include <vector>

namespace harness {

std::string FrameDifference::text() const {
  return std::to_string(pixels) + " pixels over " + std::to_string(where.w) + "x" + std::to_string(where.h) + " at " +
         std::to_string(where.x) + "," + std::to_string(where.y);
}

FrameDifference against_full_repaint(host::HeadlessHost& h, rt::WindowId window) {
  static std::vector<std::uint32_t> shown, repainted;  // kept: a test takes thousands
  h.frame(shown);
  rt::repaint_window(window);
  h.frame(repainted);
  FrameDifference d;
  // Equal frames return zero pixels and an untouched rectangle.
  if (shown == repainted) return d;
  const int w = h.window_spec().width;
  for (std::size_t i = 0; i < shown.size() && i < repainted.size(); ++i) {
    // Only the low 24 bits, the colour, are compared, so alpha differences are ignored.
    if (((shown[i] ^ repainted[i]) & 0xFFFFFF) == 0) continue;
    ++d.pixels;
    // Index i is column i % w and row i / w; with w 640, i 1285 is the point 5,2.
    d.where = host::united(d.where, {static_cast<int>(i) % w, static_cast<int>(i) / w, 1, 1});
  }
  return d;
}

}  // namespace harness
