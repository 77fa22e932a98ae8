// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures: loaded a set at a time into the PictureBuffer and drawn,
// clipped at the margins, on a fixed grid of frame positions.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct Display;

extern const std::array<int8_t, 24> PictureColumnTable;
extern const std::array<uint8_t, 33> PictureRowTable;

// Reads pictures PictureNumber .. + PictureCount - 1 into the buffer.
void LoadPictureSet(Display& p);
// Draws picture PictureSetIndex of the set at the current codes.
void DrawPicture(Display& p);
// Paints the frame at the current codes with colour 3.
void ClearPictureFrame(Display& p);

// Sets the frame position codes.
void SetPicturePlace(Display& p, uint16_t column_code, uint16_t row_code);

}  // namespace bj
