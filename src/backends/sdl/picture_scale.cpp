// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/picture_scale.h"
#include "backends/sdl/sdl_names.h"

#include <algorithm>

namespace bj::sdl {

// Places the picture by whole-number division, and widens its rows by repeating each source pixel
// `scale` times.
PictureRect FitPicture(int width, int height, int rows_below) {
  PictureRect rect;
  const int tall = kFrameHeight + rows_below;
  rect.scale = std::max(0, std::min(width / kFrameWidth, height / tall));
  rect.width = kFrameWidth * rect.scale;
  rect.height = kFrameHeight * rect.scale;
  rect.x = (width - rect.width) / 2;
  // Centres picture and strip together: 1000 x 700 with 20 rows below gives scale 2, y = (700 -
  // 520) / 2 = 90.
  rect.y = (height - tall * rect.scale) / 2;
  return rect;
}

void WidenRow(const uint32_t* row, int from, int to, int scale, int bytes, uint8_t* out) {
  if (bytes == 4) {
    // Whole-pixel writes need `out` aligned for uint32_t; the memcpy path below does not.
    auto* pixel = reinterpret_cast<uint32_t*>(out);
    for (int x = from; x < to; ++x) pixel = std::fill_n(pixel, scale, row[x]);
    return;
  }
  for (int x = from; x < to; ++x) {
    for (int i = 0; i < scale; ++i, out += bytes) std::memcpy(out, &row[x], bytes);
  }
}

}  // namespace bj::sdl
