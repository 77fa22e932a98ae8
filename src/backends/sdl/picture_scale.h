// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 320 x 200 picture goes in the window, and its rows scaled to
// window pixels by whole rows: each source row is widened once and copied
// to the window rows it covers, so that a frame costs the rows that
// changed, not the window's size.
#pragma once

#include <cstdint>
#include <cstring>

#include "backends/sdl/sdl_names.h"
#include "platform/palette.h"

namespace bj::sdl {

// The picture's 4:3 frame: 320 x 240, so that the 200 lines fill the
// height of a 4:3 monitor (each pixel 5 wide by 6 tall).
inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 240;

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  int scale = 0;  // window pixels per frame pixel; 0 when the area is too small
};

// The largest whole multiple of the frame, with `rows_below` more frame
// rows under it (the adults' strip), that fits an area of `width` x
// `height` pixels, centred in it; scale 0 when not even one fits. The
// rectangle is the picture's alone.
PictureRect FitPicture(int width, int height, int rows_below = 0);

// The first row (from the picture's top) of the window rows that show
// source row `row` in a picture `height` rows tall; row 200 gives
// `height`. Window row r shows the source row under its middle,
// (r + 1/2) * 200 / height, as nearest-neighbour scaling does.
constexpr int PictureRowTop(int row, int height) {
  return (row * height + kScreenHeight / 2 - 1) / kScreenHeight;
}

// Source pixels `from` to `to` (not included) of a row of pixel values
// widened `scale` times into `out`, in pixels of `bytes` bytes (1 to 4,
// the low bytes of each value, as SDL stores them on a little-endian
// machine).
void WidenRow(const uint32_t* row, int from, int to, int scale, int bytes, uint8_t* out);

}  // namespace bj::sdl
