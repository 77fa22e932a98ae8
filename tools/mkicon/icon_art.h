// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, cut from the title picture: the hedgehog under the
// sun, as a tile with rounded corners, at any size.
#pragma once

#include <cstdint>
#include <vector>

#include "support/png_file.h"

namespace bj::mkicon {

// Where the icon sits in the 320 x 160 title picture, in screen pixels:
// below the lettering, from the hedgehog's spikes to the sun's rays. On a
// 4:3 monitor a screen pixel is 1.2 times as tall as it is wide, so this
// 130 x 105 patch shows nearly square (126 tall).
struct TitleCrop {
  int left = 146;
  int top = 53;
  int width = 130;
  int height = 105;
};

// A size x size picture, 4 bytes (red, green, blue, alpha) per pixel.
struct RgbaImage {
  int size = 0;
  std::vector<uint8_t> rgba;
};

// Each icon pixel averages the title pixels it covers (shown at their
// 4:3 shape), and the corners are cut round; edges are smoothed by
// sampling every icon pixel on a grid.
RgbaImage MakeIcon(const support::IndexedImage& title, const TitleCrop& crop, int size);

}  // namespace bj::mkicon
