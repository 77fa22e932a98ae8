// SPDX-License-Identifier: GPL-3.0-or-later
// Large characters, texts and objects: which glyphs and cells they draw
// where, and the drawing position they leave.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "display/glyphs.h"
#include "display/pages.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;
using Area = std::array<uint8_t, 32>;  // 8 lines of 4 bytes

// The 16 x 8 pixel area whose first byte is byte `firstByte` of line 8 * row.
Area AreaAt(const uint8_t* surface, int firstByte, int row) {
  Area a{};
  for (int line = 0; line < 8; ++line) {
    const int y = 8 * row + line;
    // Neighbouring screen lines are not neighbours in memory, so each line's start comes from
    // LineOffset.
    for (int i = 0; i < 4; ++i) a[4 * line + i] = surface[platform::LineOffset(y) + firstByte + i];
  }
  return a;
}

// A 1-bit glyph as it shows: every bit doubled.
Area LitGlyph(const uint8_t* glyph) {
  Area a{};
  for (int b = 0; b < 16; ++b) {
    for (int half = 0; half < 2; ++half) {
      uint8_t out = 0;
      for (int bit = 0; bit < 4; ++bit) {
        // A set bit becomes the 2-bit pixel 11. For 0xA0 the first half gives 0xC0 | 0x0C = 0xCC
        // and the second half 0x00.
        if (glyph[b] & (0x80 >> (4 * half + bit))) out |= static_cast<uint8_t>(0xC0 >> (2 * bit));
      }
      a[2 * b + half] = out;
    }
  }
  return a;
}

// A 2-bit cell as it shows: every pixel doubled.
Area WidenedCell(const uint8_t* cell) {
  Area a{};
  for (int b = 0; b < 16; ++b) {
    // A nibble holds two 2-bit pixels; doubled, they fill one whole byte, so each cell byte gives
    // two screen bytes.
    a[2 * b] = NibbleExpansionTable[cell[b] >> 4];
    a[2 * b + 1] = NibbleExpansionTable[cell[b] & 15];
  }
  return a;
}

// Banks whose every glyph and cell differs from every other.
void FillBanks(Program& p) {
  for (std::size_t i = 0; i < p.display.banks.size(); ++i) {
    // The value depends on i alone, so every run sees the same banks: i = 16 gives 37 + 176 + 1 =
    // 214.
    p.display.banks[i] = static_cast<uint8_t>(i * 37 / 16 + i * 11 + 1);
  }
}

const uint8_t* BigFontGlyph(const Program& p, int g) {
  // A glyph takes 16 bytes, so glyph 0x21 starts 528 bytes into the font.
  return p.display.banks.data() + kBigFontOffset + 16 * g;
}

const uint8_t* SetBCell(const Program& p, int n) {
  return p.display.banks.data() + kSetBOffset + 16 * n;
}

// A character's bottom half lies 16 glyphs after its top. That is why 'O' at 0x0F is followed by
// 'P' at 0x20: 0x10 to 0x1F hold the bottoms of the row before. The space and signs such as '!'
// and '@' are expected to draw glyph 0.
TEST(DrawBigChar, DrawsTheCharactersGlyphPairAndMovesDownARow) {
  const struct {
    char ch;
    int top;
  } cases[] = {
      {'A', 0x01}, {'O', 0x0F}, {'P', 0x20}, {'Z', 0x2A}, {'a', 0x41}, {'o', 0x4F}, {'p', 0x60},
      {'z', 0x6A}, {'1', 0x2B}, {'5', 0x2F}, {'6', 0x6B}, {'9', 0x6E}, {'0', 0x6F}, {'?', 0x40},
      {' ', 0x00}, {'!', 0x00}, {'`', 0x00}, {'~', 0x00}, {'@', 0x00},
  };
  for (const auto& c : cases) {
    // A new machine for each case starts with a blank page, so nothing drawn by an earlier case
    // can satisfy a check.
    Machine m;
    Program& p = *m.program;
    FillBanks(p);
    SetTarget(p, 0);
    SetCell(p, 7, 12);
    DrawBigChar(p, static_cast<uint8_t>(c.ch));
    const uint8_t* page = p.display.ScreenPage[0].data();
    // A column is 16 pixels, or 4 bytes, wide here, so column 7 starts at byte 28.
    EXPECT_EQ(AreaAt(page, 28, 12), LitGlyph(BigFontGlyph(p, c.top))) << c.ch;
    EXPECT_EQ(AreaAt(page, 28, 13), LitGlyph(BigFontGlyph(p, c.top + 16))) << c.ch;
    EXPECT_EQ(p.display.CellColumn, 7) << c.ch;
    // The row is left on the bottom half, 13 after starting at 12, while the column does not
    // advance.
    EXPECT_EQ(p.display.CellRow, 13) << c.ch;
  }
}

// Unlike a single DrawBigChar, a text moves the column on by its length and returns to its first
// row. "9 ?" from column 17 fills the last three of the 20 columns and leaves the column at 20,
// one past the edge.
TEST(DrawText, DrawsACharacterPerColumnAndEndsOnTheEntryRow) {
  const struct {
    std::string text;
    int column;
    int row;
    std::vector<int> tops;  // expected top glyph per character
  } cases[] = {
      {"", 3, 5, {}},
      {"A!z", 2, 4, {0x01, 0x00, 0x6A}},
      {"9 ?", 17, 22, {0x6E, 0x00, 0x40}},
  };
  for (const auto& c : cases) {
    Machine m;
    Program& p = *m.program;
    FillBanks(p);
    SetTarget(p, 0);
    SetCell(p, static_cast<uint16_t>(c.column), static_cast<uint16_t>(c.row));
    DrawText(p, c.text);
    const uint8_t* page = p.display.ScreenPage[0].data();
    for (std::size_t i = 0; i < c.tops.size(); ++i) {
      const int byte = 4 * (c.column + static_cast<int>(i));
      EXPECT_EQ(AreaAt(page, byte, c.row), LitGlyph(BigFontGlyph(p, c.tops[i])))
          << '"' << c.text << "\" character " << i;
      EXPECT_EQ(AreaAt(page, byte, c.row + 1), LitGlyph(BigFontGlyph(p, c.tops[i] + 16)))
          << '"' << c.text << "\" character " << i;
    }
    // With no characters the loop above checks nothing, so the whole 16 KB page is searched for
    // stray bytes instead.
    if (c.text.empty()) {
      EXPECT_TRUE(std::all_of(page, page + 16384, [](uint8_t b) { return b == 0; }));
    }
    EXPECT_EQ(p.display.CellColumn, c.column + static_cast<int>(c.text.size())) << c.text;
    EXPECT_EQ(p.display.CellRow, c.row) << c.text;
  }
}

// The mode changes only where a column starts, not the glyph's 16-pixel width: column 5 is pixel
// 40 in mode 1 and pixel 80 in mode 0. Columns 38 and 19 both give pixel 304, the last place where
// a whole glyph fits in 320.
TEST(DrawBigGlyph, HalfColumnModeCountsColumnsInEightPixels) {
  const struct {
    uint8_t halfColumnMode;
    int column;
    int firstPixel;
  } cases[] = {{1, 5, 40}, {0, 5, 80}, {1, 38, 304}, {0, 19, 304}};
  for (const auto& c : cases) {
    Machine m;
    Program& p = *m.program;
    FillBanks(p);
    SetTarget(p, 0);
    p.display.HalfColumnMode = c.halfColumnMode;
    SetCell(p, static_cast<uint16_t>(c.column), 3);
    DrawBigGlyph(p, 0x21);
    const uint8_t* page = p.display.ScreenPage[0].data();
    EXPECT_EQ(AreaAt(page, c.firstPixel / 4, 3), LitGlyph(BigFontGlyph(p, 0x21)))
        << "mode " << int{c.halfColumnMode} << " column " << c.column;
    // Nothing to the left of it on its first line.
    EXPECT_TRUE(std::all_of(page + 3 * 320, page + 3 * 320 + c.firstPixel / 4,
                            [](uint8_t b) { return b == 0; }));
  }
}

// Objects are 2 x 2 cells, eight to a band of 32 cells. Object 9 is thus the second in the second
// band, 32 + 2 = 0x22, with its lower cells 16 and 17 further on.
TEST(DrawObject, DrawsItsFourCellsOfSetBAndLeavesSetBSelected) {
  const struct {
    uint8_t object;
    int topLeft;
  } cases[] = {{0, 0x00}, {9, 0x22}, {31, 0x6E}};
  for (const auto& c : cases) {
    Machine m;
    Program& p = *m.program;
    FillBanks(p);
    SetTarget(p, 0);
    // Starting from another set makes the final check meaningful, since set B must then have been
    // selected by DrawObject itself.
    SelectGlyphSet(p, GlyphSet::C);
    SetCell(p, 6, 10);
    DrawObject(p, c.object);
    const uint8_t* page = p.display.ScreenPage[0].data();
    const int object = c.object;
    EXPECT_EQ(AreaAt(page, 24, 10), WidenedCell(SetBCell(p, c.topLeft))) << object;
    EXPECT_EQ(AreaAt(page, 28, 10), WidenedCell(SetBCell(p, c.topLeft + 1))) << object;
    EXPECT_EQ(AreaAt(page, 24, 11), WidenedCell(SetBCell(p, c.topLeft + 16))) << object;
    EXPECT_EQ(AreaAt(page, 28, 11), WidenedCell(SetBCell(p, c.topLeft + 17))) << object;
    // The position ends where it began although cells were drawn in two columns and two rows, so a
    // caller need not restore it.
    EXPECT_EQ(p.display.CellColumn, 6);
    EXPECT_EQ(p.display.CellRow, 10);
    // A cell drawn next, without choosing a set, comes from set B.
    SetCell(p, 0, 0);
    DrawCell(p, 5);
    EXPECT_EQ(AreaAt(page, 0, 0), WidenedCell(SetBCell(p, 5))) << object;
  }
}

}  // namespace
}  // namespace bj
