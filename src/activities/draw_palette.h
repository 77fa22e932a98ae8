// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve palette entries of Draw and the marker above the selected box.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

// Pattern colours A and B, and the FatX of the box's fill seed. The kind of
// pattern follows from the entry's number (see PatternColour).
struct PaletteEntry {
  uint8_t colour_a;
  uint8_t colour_b;
  uint8_t seed_x;
};

inline constexpr uint8_t kPaletteSeedLine = 14;

inline constexpr std::array<PaletteEntry, 12> kDrawPalette = {{
    {1, 1, 20},  // solid cyan
    {2, 2, 32},  // solid magenta
    {1, 0, 44},  // checkerboards
    {2, 0, 56},
    {1, 3, 68},
    {2, 3, 80},
    {0, 3, 92},
    {1, 2, 104},
    {1, 2, 116},  // column stripes
    {1, 2, 128},  // line stripes
    {1, 0, 140},
    {2, 0, 152},
}};

// Entries below this are checkerboards; this one has column stripes and
// those above it line stripes.
inline constexpr uint16_t kColumnStripeEntry = 8;

struct MarkerPoint {
  int8_t dx;  // FatX offset from the selected box's seed
  uint8_t line;
};

// A triangle five FatPixels wide on line 0 narrowing to its point on line
// 2, pointing down at the box; drawn in this order.
inline constexpr std::array<MarkerPoint, 9> kPaletteMarker = {{
    {0, 2},
    {1, 1},
    {0, 1},
    {-1, 1},
    {2, 0},
    {1, 0},
    {0, 0},
    {-1, 0},
    {-2, 0},
}};

}  // namespace bj
