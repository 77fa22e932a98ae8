// SPDX-License-Identifier: GPL-3.0-or-later
// The four colours of graphics mode 4 and the decoding of the interleaved
// display memory into a 320 x 200 picture.
#pragma once

#include <array>
#include <cstdint>

namespace bj::platform {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;

struct Rgb {
  uint8_t r, g, b;
};

// 0 black, 1 cyan, 2 magenta, 3 white, in their bright values.
inline constexpr std::array<Rgb, 4> kPalette = {{
    {0x00, 0x00, 0x00},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

using IndexedScreen = std::array<uint8_t, kScreenWidth * kScreenHeight>;

// The colour (0..3) of every pixel, row by row.
void DecodeScreen(const uint8_t* video, IndexedScreen& out);

// One line's 320 pixels (its kLineBytes bytes from LineOffset) as the 32-bit values `colours` gives
// colours 0..3.
void DecodeLine(const uint8_t* line, const std::array<uint32_t, 4>& colours, uint32_t* out);

}  // namespace bj::platform
