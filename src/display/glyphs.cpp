// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/glyphs.h"
#include "display/pages.h"

#include "display/display_state.h"
#include "display/surface.h"
#include "platform/video_memory.h"

namespace bj {

// Draws cells, large characters, texts and objects from the banks onto the current surface.
// SetCell and SelectGlyphSet leave their choices in the display state; DrawCell and DrawBigGlyph
// turn 16 source bytes into eight lines of four bytes at that position, and the larger routines
// call them while stepping it. The output goes wherever SelectTarget last pointed the surface.
const std::array<uint16_t, 24> RowOffsetTable = {
    0,    320,  640,  960,  1280, 1600, 1920, 2240, 2560, 2880, 3200, 3520,
    3840, 4160, 4480, 4800, 5120, 5440, 5760, 6080, 6400, 6720, 7040, 7360,
};

// Entry n holds the two 2-bit pixels of n, each written twice: 6 is pixels 1 and 2 and becomes
// 0x5A.
const std::array<uint8_t, 16> NibbleExpansionTable = {
    0x00, 0x05, 0x0A, 0x0F, 0x50, 0x55, 0x5A, 0x5F, 0xA0, 0xA5, 0xAA, 0xAF, 0xF0, 0xF5, 0xFA, 0xFF,
};

namespace {

// A character's lower half lies 16 glyphs after its upper half, so the numbers jump after each
// block of upper halves: 'A' is 0x01 over 0x11, 'P' is 0x20 over 0x30. Characters without an entry
// give glyph 0.
constexpr std::array<uint8_t, 128> MakeCharGlyphTable() {
  std::array<uint8_t, 128> t{};
  for (int c = 'A'; c <= 'O'; ++c) t[c] = static_cast<uint8_t>(0x01 + (c - 'A'));
  for (int c = 'P'; c <= 'Z'; ++c) t[c] = static_cast<uint8_t>(0x20 + (c - 'P'));
  for (int c = 'a'; c <= 'o'; ++c) t[c] = static_cast<uint8_t>(0x41 + (c - 'a'));
  for (int c = 'p'; c <= 'z'; ++c) t[c] = static_cast<uint8_t>(0x60 + (c - 'p'));
  for (int c = '1'; c <= '5'; ++c) t[c] = static_cast<uint8_t>(0x2B + (c - '1'));
  for (int c = '6'; c <= '9'; ++c) t[c] = static_cast<uint8_t>(0x6B + (c - '6'));
  t['0'] = 0x6F;
  t['?'] = 0x40;
  return t;
}

constexpr std::array<uint8_t, 32> MakeObjectCellTable() {
  std::array<uint8_t, 32> t{};
  // An object is two cells wide and two high, with eight objects to each 32 cells. Object 9 starts
  // at cell 34 and also takes 35, 50 and 51.
  for (int k = 0; k < 32; ++k) t[k] = static_cast<uint8_t>(32 * (k / 8) + 2 * (k % 8));
  return t;
}

// A BigFont byte's four bits, each written twice.
uint8_t WidenBits(uint8_t nibble) {
  uint8_t out = 0;
  for (int bit = 0; bit < 4; ++bit) {
    // A set bit becomes one pixel of colour 3, two bits wide: binary 1010 gives 0xCC.
    if (nibble & (8 >> bit)) out |= static_cast<uint8_t>(0xC0 >> (2 * bit));
  }
  return out;
}

}  // namespace

const std::array<uint8_t, 128> CharGlyphTable = MakeCharGlyphTable();
const std::array<uint8_t, 32> ObjectCellTable = MakeObjectCellTable();

int GlyphSetOffset(GlyphSet set) {
  switch (set) {
    case GlyphSet::A:
      return kSetAOffset;
    case GlyphSet::B:
      return kSetBOffset;
    case GlyphSet::C:
      return kSetCOffset;
  }
  return kSetAOffset;
}

void SetCell(Display& p, uint16_t column, uint16_t row) {
  p.display.CellColumn = column;
  p.display.CellRow = row;
}

void SelectGlyphSet(Display& p, GlyphSet set) {
  p.display.CurrentGlyphSet = set;
}

void DrawCell(Display& p, uint8_t cell) {
  DisplayState& d = p.display;
  // Cell numbers from 128 up read on past the set's 2048 bytes. The padding of the store keeps
  // even cell 255 of set C inside it.
  const uint8_t* s = d.banks.data() + GlyphSetOffset(d.CurrentGlyphSet) + 16 * cell;
  std::size_t at = RowOffsetTable[d.CellRow % 24] + 4u * d.CellColumn;
  for (int k = 0; k < 4; ++k) {
    for (int half = 0; half < 2; ++half) {
      // Even lines lie in the first bank and odd lines in the second, so each k draws two lines
      // and then moves one line down in both banks.
      const std::size_t line = at + half * platform::kOddBankOffset;
      const uint8_t left = s[4 * k + 2 * half];
      const uint8_t right = s[4 * k + 2 * half + 1];
      PutByte(d.surface, line, NibbleExpansionTable[left >> 4]);
      PutByte(d.surface, line + 1, NibbleExpansionTable[left & 15]);
      PutByte(d.surface, line + 2, NibbleExpansionTable[right >> 4]);
      PutByte(d.surface, line + 3, NibbleExpansionTable[right & 15]);
    }
    at += platform::kLineBytes;
  }
  NoteDrawn(p);
}

void DrawBigGlyph(Display& p, uint8_t glyph) {
  DisplayState& d = p.display;
  const uint8_t* s = d.banks.data() + kBigFontOffset + 16 * (glyph & 0x7F);
  // Half-column mode halves the step, not the glyph: column 5 starts at byte 10 instead of 20, and
  // the next glyph covers the right half of this one.
  const unsigned columnBytes = d.HalfColumnMode ? 2u : 4u;
  std::size_t at = RowOffsetTable[d.CellRow % 24] + columnBytes * d.CellColumn;
  for (int k = 0; k < 4; ++k) {
    for (int half = 0; half < 2; ++half) {
      const std::size_t line = at + half * platform::kOddBankOffset;
      const uint8_t left = s[4 * k + 2 * half];
      const uint8_t right = s[4 * k + 2 * half + 1];
      PutByte(d.surface, line, WidenBits(left >> 4));
      PutByte(d.surface, line + 1, WidenBits(left & 15));
      PutByte(d.surface, line + 2, WidenBits(right >> 4));
      PutByte(d.surface, line + 3, WidenBits(right & 15));
    }
    at += platform::kLineBytes;
  }
  NoteDrawn(p);
}

void DrawBigChar(Display& p, uint8_t ch) {
  const uint8_t top = CharGlyphTable[ch & 0x7F];
  DrawBigGlyph(p, top);
  ++p.display.CellRow;
  DrawBigGlyph(p, static_cast<uint8_t>(top + 16));
}

void DrawText(Display& p, std::string_view text) {
  for (const char c : text) {
    DrawBigChar(p, static_cast<uint8_t>(c));
    ++p.display.CellColumn;
    // Undoes the row step of DrawBigChar so that the next character starts level with this one.
    --p.display.CellRow;
  }
}

void DrawObject(Display& p, uint8_t object) {
  // Set B stays selected afterwards, so a caller that goes on with cells of another set must
  // select it again.
  SelectGlyphSet(p, GlyphSet::B);
  const uint8_t t = ObjectCellTable[object & 31];
  DisplayState& d = p.display;
  const uint16_t c = d.CellColumn;
  const uint16_t r = d.CellRow;
  DrawCell(p, t);
  d.CellColumn = c + 1;
  DrawCell(p, static_cast<uint8_t>(t + 1));
  d.CellRow = r + 1;
  DrawCell(p, static_cast<uint8_t>(t + 17));
  d.CellColumn = c;
  DrawCell(p, static_cast<uint8_t>(t + 16));
  // The lower cells are drawn right to left, so the column is already back at c and only the row
  // needs restoring.
  d.CellRow = r;
}

}  // namespace bj
