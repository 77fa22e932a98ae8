// SPDX-License-Identifier: GPL-3.0-or-later
// The cell banks and the routines that draw cells, large characters, texts
// and objects at the drawing position (CellColumn, CellRow).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "display/display_state.h"

namespace bj {

struct Display;

extern const std::array<uint16_t, 24> RowOffsetTable;
extern const std::array<uint8_t, 16> NibbleExpansionTable;
extern const std::array<uint8_t, 128> CharGlyphTable;
extern const std::array<uint8_t, 32> ObjectCellTable;

void SelectGlyphSet(Display& p, GlyphSet set);
void DrawCell(Display& p, uint8_t cell);
void DrawBigGlyph(Display& p, uint8_t glyph);
// Draws a character over two rows; leaves CellRow one greater.
void DrawBigChar(Display& p, uint8_t ch);
// Draws each character one column further; CellRow ends as on entry.
void DrawText(Display& p, std::string_view text);
void DrawObject(Display& p, uint8_t object);

// Sets the drawing position.
void SetCell(Display& p, uint16_t column, uint16_t row);

// Start of a set within the banks' store.
int GlyphSetOffset(GlyphSet set);

}  // namespace bj
