#pragma once
// Pictures made on the spot, for controls and the painter to show.

#include <cstdint>
#include <vector>

namespace harness {

// PNG bytes of a w by h picture of one colour (0xAARRGGBB).
std::vector<std::uint8_t> solid_png(int w, int h, std::uint32_t argb);
// The same picture as BMP bytes: a picture that is not a PNG.
std::vector<std::uint8_t> solid_bmp(int w, int h, std::uint32_t argb);

}  // namespace harness
