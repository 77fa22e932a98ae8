// SPDX-License-Identifier: GPL-3.0-or-later
// The Draw canvas: fat-pixel addressing, pattern colours, the fill queue
// and the flood fill, on fixtures drawn straight on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "activities/paint_fill.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

// Exercises the Draw canvas from single FatPixels up to whole flood fills. The tests draw a
// fixture with PlotFatPixel, choose a pattern entry and its two colours, run PaintFill from a
// seed, and read the result back as a grid of colours. The pattern, the fill queue and the abort
// flag are shared through the program's draw state, so each case takes a fresh Machine. Several
// cases replace a colour that is also in the pattern, or fill more places than the queue can hold,
// and check that the fill still ends.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 3;

// Both corners are included, so a rectangle from 8 to 151 is 144 wide. The coordinates are cast to
// a byte for PlotFatPixel and must stay inside the canvas.
void FillRect(Program& p, int x0, int y0, int x1, int y1, uint8_t colour) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) PlotFatPixel(p, uint8_t(x), uint8_t(y), colour);
  }
}

// Sets what PlotPattern and PaintFill read. A solid entry is given the same colour twice by the
// tests here.
void UseEntry(Program& p, uint16_t entry, uint8_t a, uint8_t b) {
  p.draw.SelectedEntry = entry;
  p.draw.ColourA = a;
  p.draw.ColourB = b;
}

// Colours of every FatPixel of the screen.
std::vector<uint8_t> Canvas(const Program& p) {
  // The grid is built line by line, which is the order At relies on: place (x, y) is at y *
  // kFatColumns + x.
  std::vector<uint8_t> out;
  for (int y = 0; y < kFatLines; ++y) {
    for (int x = 0; x < kFatColumns; ++x) out.push_back(ReadFatPixel(p, uint8_t(x), uint8_t(y)));
  }
  return out;
}

uint8_t At(const std::vector<uint8_t>& canvas, int x, int y) {
  return canvas[y * kFatColumns + x];
}

TEST(FatPixel, LiesInItsNibbleOfTheInterleavedScreen) {
  struct Case {
    uint8_t x, y, colour;
    std::size_t offset;
    uint8_t byte;  // with the rest of the byte 0
  };
  // Odd lines lie in the second bank, 8192 bytes on, and two FatPixels share a byte with the even
  // column in the high nibble. For (10, 20) the offset is 10 * 80 + 5 = 805. A colour is written
  // twice in its nibble, so colour 1 gives 0101, or 0x50 in the high half.
  const std::vector<Case> cases = {
      {0, 0, 3, 0, 0xF0},
      {1, 0, 1, 0, 0x05},
      {2, 0, 2, 1, 0xA0},
      {10, 20, 1, 805, 0x50},
      {11, 21, 2, 8192 + 805, 0x0A},
      {159, 199, 3, 8192 + 99 * 80 + 79, 0x0F},
  };
  for (const Case& c : cases) {
    Machine m;
    Program& p = *m.program;
    EXPECT_EQ(FatPixelOffset(c.x, c.y), c.offset) << int(c.x) << "," << int(c.y);
    PlotFatPixel(p, c.x, c.y, c.colour);
    EXPECT_EQ(m.pc.Video()[c.offset], c.byte) << int(c.x) << "," << int(c.y);
    EXPECT_EQ(ReadFatPixel(p, c.x, c.y), c.colour);
  }
}

TEST(FatPixel, PlotKeepsTheOtherHalfOfItsByte) {
  Machine m;
  Program& p = *m.program;
  // Neither nibble of 0x6C is a doubled colour, so a plot that rewrote the other half from its
  // colour as read would show up: the C must survive the first plot unchanged.
  m.pc.Video()[805] = 0x6C;
  PlotFatPixel(p, 10, 20, 2);  // high nibble
  EXPECT_EQ(m.pc.Video()[805], 0xAC);
  PlotFatPixel(p, 11, 20, 1);  // low nibble
  EXPECT_EQ(m.pc.Video()[805], 0xA5);
}

TEST(FatPixel, TwoDifferentScreenPixelsReadAsColourZero) {
  Machine m;
  Program& p = *m.program;
  for (int nibble = 0; nibble < 16; ++nibble) {
    m.pc.Video()[0] = uint8_t(nibble << 4);
    // Only 0101, 1010 and 1111 hold the same colour twice. A nibble such as 0110 has pixels 1 and
    // 2 and reads as 0, the same as a truly black one.
    const int expected = nibble == 0x5 ? 1 : nibble == 0xA ? 2 : nibble == 0xF ? 3 : 0;
    EXPECT_EQ(ReadFatPixel(p, 0, 0), expected) << "nibble " << nibble;
  }
}

TEST(PlotPattern, GivesColourAOrBByTheEntrysKind) {
  struct Case {
    uint16_t entry;
    uint8_t x, y;
    bool b;
  };
  // Entries 2 and 7 are checkerboards, with B where x + y is odd: (11, 20) gives B and (11, 21)
  // gives A. Entry 8 puts B in odd columns, and entries 9 and 11 put it on odd lines.
  const std::vector<Case> cases = {
      {2, 10, 20, false}, {2, 11, 20, true},  {2, 11, 21, false}, {7, 10, 21, true},
      {8, 11, 20, true},  {8, 10, 21, false}, {8, 11, 21, true},  {9, 11, 21, true},
      {9, 11, 20, false}, {11, 10, 21, true},
  };
  for (const Case& c : cases) {
    Machine m;
    Program& p = *m.program;
    UseEntry(p, c.entry, 1, 2);
    PlotPattern(p, c.x, c.y);
    EXPECT_EQ(ReadFatPixel(p, c.x, c.y), c.b ? 2 : 1)
        << "entry " << c.entry << " at " << int(c.x) << "," << int(c.y);
  }
}

TEST(PushFill, IntoAFullQueueIsDroppedAndTheNextPushReusesTheSlot) {
  Machine m;
  Program& p = *m.program;
  FillQueue& q = p.draw.queue;
  // Seven slots short of full: the eight pushes go to 1020 to 1023 and then 0 to 3. With the write
  // index at 4 and the read index at 5, one more step would make them equal, which means empty.
  q.read_index = 5;
  q.write_index = 1020;
  for (int i = 0; i < 8; ++i) PushFill(p, uint8_t(i), 7);  // wraps past 1023 to slot 4
  EXPECT_EQ(q.write_index, 4);
  EXPECT_EQ(q.x[1023], 3);
  EXPECT_EQ(q.x[0], 4);
  // Full now: 1023 entries wait. Two more pushes both land in slot 4 and
  // neither is counted.
  PushFill(p, 40, 41);
  PushFill(p, 50, 51);
  EXPECT_EQ(q.write_index, 4);
  // The second dropped push has overwritten the first, while the write index still points at slot
  // 4.
  EXPECT_EQ(q.x[4], 50);
  EXPECT_EQ(q.y[4], 51);
}

TEST(PaintFill, SeedAlreadyInColourAPaintsNothing) {
  Machine m;
  Program& p = *m.program;
  FillRect(p, 20, 30, 40, 50, 1);
  UseEntry(p, 4, 1, 3);  // checkerboard 1/3 on a cyan area
  // Equal indexes make the queue empty. Starting at 77 rather than 0 lets the last check notice a
  // push as well as a reset of the index.
  p.draw.queue.write_index = 77;
  p.draw.queue.read_index = 77;
  const std::vector<uint8_t> before = Canvas(p);
  PaintFill(p, 30, 40);
  EXPECT_EQ(Canvas(p), before);
  EXPECT_EQ(p.draw.queue.write_index, 77);
}

// A white area walled in black: a 12 x 10 block with a one-wide arm going
// right; and a white FatPixel touching the block only at its corner.
void DrawClosedArea(Program& p) {
  FillRect(p, 0, 0, kFatColumns - 1, kFatLines - 1, kBlack);
  FillRect(p, 30, 40, 41, 49, kWhite);
  FillRect(p, 42, 44, 50, 44, kWhite);
  PlotFatPixel(p, 42, 50, kWhite);  // corner-only neighbour of (41, 49)
}

// Repeats the two white rectangles of DrawClosedArea and must change with them. The corner-only
// FatPixel at (42, 50) is left out on purpose, since a fill must not reach it.
bool InClosedArea(int x, int y) {
  return (x >= 30 && x <= 41 && y >= 40 && y <= 49) || (y == 44 && x >= 42 && x <= 50);
}

TEST(PaintFill, SolidFillReachesEverySideJoinedPlaceAndNoCornerOnlyOne) {
  // The seeds are the block's top left corner, the far end of the arm and a place inside, so the
  // fill has to pass the narrow joint at (42, 44) in both directions.
  for (const auto& [seed_x, seedY] : {std::pair{30, 40}, {50, 44}, {35, 45}}) {
    Machine m;
    Program& p = *m.program;
    DrawClosedArea(p);
    UseEntry(p, 1, 2, 2);
    PaintFill(p, uint8_t(seed_x), uint8_t(seedY));
    const std::vector<uint8_t> canvas = Canvas(p);
    for (int y = 0; y < kFatLines; ++y) {
      for (int x = 0; x < kFatColumns; ++x) {
        const uint8_t expected = InClosedArea(x, y) ? 2 : (x == 42 && y == 50) ? kWhite : kBlack;
        ASSERT_EQ(At(canvas, x, y), expected) << x << "," << y << " seed " << seed_x;
      }
    }
  }
}

TEST(PaintFill, CheckerboardWhoseBIsTheReplacedColourEnds) {
  Machine m;
  Program& p = *m.program;
  DrawClosedArea(p);
  // B is the colour being replaced, so a place painted with B still reads white and its colour
  // cannot show that it has been done. That is why the run below has a limit.
  UseEntry(p, 5, 2, kWhite);
  ASSERT_TRUE(m.RunUntil(30, [](Program& q) { PaintFill(q, 35, 45); }));
  const std::vector<uint8_t> canvas = Canvas(p);
  // This window holds the whole area, its black surround and the corner-only FatPixel.
  for (int y = 38; y < 53; ++y) {
    for (int x = 28; x < 53; ++x) {
      const uint8_t outside = (x == 42 && y == 50) ? kWhite : kBlack;
      // Even sums get A, so the seed (35, 45) becomes 2, and (36, 45) stays white.
      const uint8_t expected = !InClosedArea(x, y) ? outside : (x + y) % 2 ? kWhite : 2;
      ASSERT_EQ(At(canvas, x, y), expected) << x << "," << y;
    }
  }
}

TEST(PaintFill, ReplacingColourZeroSpreadsOverMixedFatPixelsButOthersStopAtThem) {
  struct Case {
    uint8_t ground;       // colour of the row being filled
    uint8_t expectMixed;  // what the mixed FatPixel at (24, 60) reads afterwards
    bool passes;          // whether the fill reaches beyond it
  };
  for (const Case& c : {Case{kBlack, 1, true}, Case{kWhite, 0, false}}) {
    Machine m;
    Program& p = *m.program;
    FillRect(p, 0, 0, kFatColumns - 1, kFatLines - 1, 2);
    FillRect(p, 20, 60, 30, 60, c.ground);
    // Column 24 is even, so its FatPixel is the high nibble. The mask keeps the low one, which
    // belongs to column 25.
    uint8_t& mixed = m.pc.Video()[FatPixelOffset(24, 60)];
    mixed = uint8_t((mixed & 0x0F) | 0x60);  // FatPixel 24: one pixel cyan, one magenta
    UseEntry(p, 0, 1, 1);
    // The row is one line high inside colour 2, so the mixed FatPixel is the only way from column
    // 23 to 25. It reads as 0: that matches a black ground and is painted, but differs from a
    // white one and acts as a wall.
    PaintFill(p, 20, 60);
    EXPECT_EQ(ReadFatPixel(p, 23, 60), 1);
    EXPECT_EQ(ReadFatPixel(p, 24, 60), c.expectMixed) << "ground " << int(c.ground);
    EXPECT_EQ(ReadFatPixel(p, 25, 60), c.passes ? 1 : c.ground) << "ground " << int(c.ground);
  }
}

TEST(PaintFill, GoesOnPastDroppedPushesAndFillsTheWholeCanvas) {
  Machine m;
  Program& p = *m.program;
  FillRect(p, 0, 0, kFatColumns - 1, kFatLines - 1, kBlack);
  // 144 * 160 = 23040 places to fill, far more than the queue's 1023.
  FillRect(p, 8, 24, 151, 183, kWhite);
  UseEntry(p, 0, 1, 1);
  int mostWaiting = 0;
  const FillQueue& q = p.draw.queue;
  const auto watch = m.Watching([&](platform::Pc&) {
    // Adding the slots keeps the difference from going negative once the write index has wrapped:
    // 4 - 5 + 1024 gives 1023.
    mostWaiting = std::max(mostWaiting, (q.write_index - q.read_index + kFillQueueSlots) % 1024);
  });
  PaintFill(p, 79, 100);
  // 1023 is a full queue, so this shows that the fill really ran at the point where pushes are
  // dropped.
  EXPECT_EQ(mostWaiting, 1023);
  const std::vector<uint8_t> canvas = Canvas(p);
  for (int y = 24; y <= 183; ++y) {
    for (int x = 8; x <= 151; ++x) ASSERT_EQ(At(canvas, x, y), 1) << x << "," << y;
  }
  EXPECT_EQ(At(canvas, 7, 24), kBlack);
  EXPECT_EQ(At(canvas, 152, 183), kBlack);
}

TEST(PaintFill, AWaitingKeyStopsAFillUnlessTheAbortIsDisabled) {
  for (const uint8_t disabled : {uint8_t{0}, uint8_t{1}}) {
    Machine m;
    Program& p = *m.program;
    FillRect(p, 8, 24, 151, 183, kWhite);
    UseEntry(p, 0, 1, 1);
    p.draw.FillAbortDisabled = disabled;
    // The key comes shortly after the start, while the fill is still at work.
    m.TypeAt(0.1, "x");
    PaintFill(p, 79, 100);
    const std::vector<uint8_t> canvas = Canvas(p);
    int painted = 0;
    for (uint8_t c : canvas) painted += c == 1;
    if (disabled) {
      EXPECT_EQ(painted, 144 * 160);
    } else {
      // Some paint proves that the fill had begun, and less than half of the 23040 places proves
      // that the key cut it short.
      EXPECT_GT(painted, 0);
      EXPECT_LT(painted, 144 * 160 / 2);
    }
    // The key is still waiting in both cases: the fill notices it but does not take it from the
    // buffer.
    EXPECT_EQ(m.pc.KeysWaiting(), 1) << "disabled " << int(disabled);
  }
}

TEST(PaintFill, OpenRegionsAndEndlessStripesEndWithoutLeavingTheScreen) {
  struct Case {
    const char* name;
    uint16_t entry;
    uint8_t a, b;
    uint8_t seed_x, seedY;
    bool reachesAll;  // every place of the screen gets its pattern colour
  };
  const std::vector<Case> cases = {
      {"solid from the left edge", 0, 1, 1, 0, 0, true},
      {"solid from the bottom right", 1, 2, 2, 159, 199, true},
      {"column stripes whose B is white", 8, 1, kWhite, 80, 100, false},
      {"line stripes whose B is white", 9, 2, kWhite, 0, 199, false},
      {"checkerboard whose B is white", 6, 0, kWhite, 159, 0, false},
  };
  for (const Case& c : cases) {
    Machine m;
    Program& p = *m.program;
    uint8_t* screen = m.pc.Video();
    std::memset(screen, 0x5A, platform::kVideoBytes);  // the hidden bytes keep this
    // No wall is left anywhere, so only the fill's own edge tests can keep it on the screen.
    FillRect(p, 0, 0, kFatColumns - 1, kFatLines - 1, kWhite);
    UseEntry(p, c.entry, c.a, c.b);
    ASSERT_TRUE(m.RunUntil(60, [&](Program& q) { PaintFill(q, c.seed_x, c.seedY); })) << c.name;
    // A bank shows 100 lines of 80 bytes, which leaves its last 192 bytes unseen. A step below the
    // last line would land there.
    for (std::size_t i = 8000; i < 8192; ++i) ASSERT_EQ(screen[i], 0x5A) << c.name << " " << i;
    for (std::size_t i = 16192; i < 16384; ++i) ASSERT_EQ(screen[i], 0x5A) << c.name << " " << i;
    // Nothing was painted in a colour its place does not have in the
    // pattern, as a step off an edge landing elsewhere on the screen would.
    int wrong = 0, unreached = 0;
    for (int y = 0; y < kFatLines; ++y) {
      for (int x = 0; x < kFatColumns; ++x) {
        const uint8_t have = ReadFatPixel(p, uint8_t(x), uint8_t(y));
        const uint8_t want = PatternColour(p, uint8_t(x), uint8_t(y));
        // White is allowed here because a place that was never reached still has it. Such a place
        // counts only as unreached, which is checked just for the cases that must fill everything.
        wrong += have != want && have != kWhite;
        unreached += have != want;
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
    if (c.reachesAll) {
      EXPECT_EQ(unreached, 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace bj
