// SPDX-License-Identifier: GPL-3.0-or-later
// The Draw canvas: fat pixels (two screen pixels side by side on one line,
// one nibble of a screen byte), the pattern colours of the palette entries
// and the flood fill with its ring queue. All of it works on the visible
// screen, whatever DrawTarget says.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/video_memory.h"

namespace bj {

struct Activities;

inline constexpr uint8_t kFatColumns = 160;  // FatX 0..159
inline constexpr uint8_t kFatLines = 200;    // FatY 0..199

// The byte of the screen layout that holds FatPixel (x, y); an even x is
// its high nibble, an odd x its low nibble.
constexpr std::size_t FatPixelOffset(uint8_t x, uint8_t y) {
  return platform::LineOffset(y) + (x >> 1);
}

// Sets FatPixel (x, y) to colour 0..3, leaving the other half of its byte.
void PlotFatPixel(Activities& p, uint8_t x, uint8_t y, uint8_t colour);
// The colour of FatPixel (x, y); two screen pixels that differ read as 0.
uint8_t ReadFatPixel(const Activities& p, uint8_t x, uint8_t y);

// The colour that the selected entry's pattern (p.draw.SelectedEntry with
// p.draw.ColourA and ColourB) gives at (x, y).
uint8_t PatternColour(const Activities& p, uint8_t x, uint8_t y);
// Plots PatternColour at (x, y).
void PlotPattern(Activities& p, uint8_t x, uint8_t y);

// Appends (x, y) to the fill queue, or drops it when 1023 entries wait.
void PushFill(Activities& p, uint8_t x, uint8_t y);

// Pours the selected entry's pattern into the region of the seed's colour
// that holds the seed, through shared sides only. Unless FillAbortDisabled
// is 1, a key waiting on the keyboard stops it (the key stays waiting).
void PaintFill(Activities& p, uint8_t seedX, uint8_t seedY);

}  // namespace bj
