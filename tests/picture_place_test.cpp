// SPDX-License-Identifier: GPL-3.0-or-later
// Where DrawPicture puts a frame for its column and row codes, with the
// margins clipped, and what ClearPictureFrame whitens.
#include <gtest/gtest.h>

#include <algorithm>

#include "disk/picture_codec.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/pictures.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

// A frame byte that names its column and line and is never 0.
uint8_t FrameByte(int column, int line) {
  return static_cast<uint8_t>(1 + (column * 23 + line * 7) % 255);
}

// The two screen bytes of byte-pair column x on line y.
std::pair<uint8_t, uint8_t> PairAt(const uint8_t* surface, int x, int y) {
  // A line is 40 pairs of bytes, so column x begins 2 * x bytes into it.
  const std::size_t at = platform::LineOffset(y) + 2u * x;
  return {surface[at], surface[at + 1]};
}

std::pair<uint8_t, uint8_t> Widened(uint8_t b) {
  // One frame byte becomes two screen bytes, the high nibble giving the left one.
  return {NibbleExpansionTable[b >> 4], NibbleExpansionTable[b & 15]};
}

TEST(DrawPicture, DrawsTheFrameAtItsCodesClippedToColumnsTwoTo37) {
  struct Case {
    int column_code;
    int row_code;
    int firstScreenColumn;  // the leftmost byte-pair column drawn
    int firstFrameColumn;   // the frame's column that lands there
    int columns;            // how many are drawn
    int topLine;
  };
  // In these cases the frame's left edge is at 2 * code - 10 up to code 8 and at 2 * code - 8 from
  // code 9. Code 4 gives -2, so frame column 4 is the first to show, at screen column 2, and 7 of
  // the 11 are drawn. At code 22 only columns 36 and 37 remain. The top line is 8 * (row code -
  // 9): 19 gives 80.
  const std::vector<Case> cases = {
      {1, 19, 2, 10, 1, 80},  {4, 19, 2, 4, 7, 80},  {5, 19, 2, 2, 9, 80},
      {6, 19, 2, 0, 11, 80},  {8, 19, 6, 0, 11, 80}, {9, 19, 10, 0, 11, 80},
      {22, 19, 36, 0, 2, 80}, {12, 9, 16, 0, 11, 0}, {12, 24, 16, 0, 11, 120},
  };
  std::vector<uint8_t> frame(880);
  // Frames run down each column before moving right: 11 columns of 80 lines.
  for (int j = 0; j < 880; ++j) frame[j] = FrameByte(j / 80, j % 80);
  const std::vector<uint8_t> coded = disk::EncodePicture(frame);

  for (const Case& c : cases) {
    Machine m;
    Program& p = *m.program;
    std::copy(coded.begin(), coded.end(), p.display.PictureBuffer.begin());
    // Offset 0 and set index 0 lead DrawPicture to the coded frame just copied to the start of the
    // buffer.
    p.display.PictureOffsets[0] = 0;
    p.display.PictureSetIndex = 0;
    SetPicturePlace(p, static_cast<uint16_t>(c.column_code), static_cast<uint16_t>(c.row_code));
    SetTarget(p, 0);
    DrawPicture(p);
    const uint8_t* page = p.display.ScreenPage[0].data();
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 40; ++x) {
        // Maps a screen column back to the frame. With code 4, column 5 shows frame column 5 - 2 +
        // 4 = 7.
        const int frameColumn = x - c.firstScreenColumn + c.firstFrameColumn;
        const int frameLine = y - c.topLine;
        const bool inside = x >= c.firstScreenColumn && x < c.firstScreenColumn + c.columns &&
                            frameLine >= 0 && frameLine < 80;
        const auto expected =
            inside ? Widened(FrameByte(frameColumn, frameLine)) : std::pair<uint8_t, uint8_t>{0, 0};
        ASSERT_EQ(PairAt(page, x, y), expected) << "column code " << c.column_code << ", row code "
                                                << c.row_code << ": column " << x << ", line " << y;
      }
    }
    // Clipping must not alter the stored codes.
    EXPECT_EQ(p.display.PictureColumnCode, c.column_code);
    EXPECT_EQ(p.display.PictureRowCode, c.row_code);
  }
}

TEST(ClearPictureFrame, WhitensTheFrameAndTheTopFiveLinesOfTheNextColumn) {
  struct Case {
    int column_code;
    int row_code;
    int first_column;
    int lastColumn;   // of the whole frame lines
    int spillColumn;  // five top lines only
    int topLine;
  };
  // Code 12 whitens columns 16 to 26, all 11 of the frame. Code 5 places the frame at column 0, so
  // its first two columns are clipped while the extra column stays just right of the frame, at 11.
  const std::vector<Case> cases = {
      {12, 19, 16, 26, 27, 80},
      {5, 19, 2, 10, 11, 80},
  };
  for (const Case& c : cases) {
    Machine m;
    Program& p = *m.program;
    for (std::size_t i = 0; i < p.display.PictureBuffer.size(); ++i) {
      p.display.PictureBuffer[i] = static_cast<uint8_t>(i * 13);
    }
    // This is a copy, compared at the end to show that clearing touches the page and not the
    // picture data.
    const auto buffer = p.display.PictureBuffer;
    SetPicturePlace(p, static_cast<uint16_t>(c.column_code), static_cast<uint16_t>(c.row_code));
    SetTarget(p, 0);
    ClearPictureFrame(p);
    const uint8_t* page = p.display.ScreenPage[0].data();
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 40; ++x) {
        const int line = y - c.topLine;
        const bool white = (x >= c.first_column && x <= c.lastColumn && line >= 0 && line < 80) ||
                           (x == c.spillColumn && line >= 0 && line < 5);
        const uint8_t expected = white ? 0xFF : 0x00;
        ASSERT_EQ(PairAt(page, x, y), std::make_pair(expected, expected))
            << "column code " << c.column_code << ": column " << x << ", line " << y;
      }
    }
    EXPECT_EQ(p.display.PictureBuffer, buffer);
  }
}

}  // namespace
}  // namespace bj
