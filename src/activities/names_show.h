// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the Names activity: the name entry, the drawing helpers of
// the show and the show's acts, in the order the activity runs them.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct Activities;

// Each shape is a run of entries in the three parallel lists: the cell of
// glyph set C and its offsets from the character's top half.
struct ShapeRun {
  uint8_t first = 0;
  uint8_t count = 0;
};
extern const std::array<ShapeRun, 10> ShapeTable;
extern const std::array<uint8_t, 42> ShapeCells;
extern const std::array<int8_t, 42> ShapeRowOffsets;
extern const std::array<int8_t, 42> ShapeColumnOffsets;

// Draws the cells of `shape` around the drawing position, which it keeps.
void DrawShape(Activities& p, uint8_t shape);
// Takes a waiting key from the keyboard itself (Return leaves the activity,
// anything else is dropped), then draws `ch` at the drawing position.
void DrawNameChar(Activities& p, uint8_t ch);
// The backdrop redrawn on the current target, then page 0 shown.
void ShowNameBackdrop(Activities& p);
// Colour c becomes 3 - c over the top 192 lines of the visible screen.
void InvertScreen(Activities& p);

// Lets the child type NameBuffer (1..14 characters) at row 9.
void EnterName(Activities& p);
// The name repeated without gaps over the 160 places of rows 2..20.
void NameWallpaper(Activities& p);
// The name crawling along a random path of 80 places.
void NameSnake(Activities& p);
// The characters walk into row 6 from the left and dance; returns the
// column of the first character.
uint16_t NameParade(Activities& p);
// The characters move from row 6 to row 16 from the right, dance, then
// rise one by one and burst.
void NameLaunch(Activities& p, uint16_t firstColumn);

}  // namespace bj
