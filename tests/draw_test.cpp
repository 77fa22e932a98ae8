// SPDX-License-Identifier: GPL-3.0-or-later
// The Draw activity: cursor moves and wrap-around, pen, rubber, fill key,
// palette marker, step sizes, the cursor blink and the palette at the
// start, on fixtures drawn straight on the screen.
#include <gtest/gtest.h>

#include <string>

#include "activities/dispatch.h"
#include "activities/draw.h"
#include "activities/draw_palette.h"
#include "activities/paint_fill.h"
#include "display/pages.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

// Checks Draw mostly by setting the cursor, pen and step in p.draw, giving ActOnDrawKey single
// keys and reading the screen back in FatPixels. The cursor's spot is two FatPixels, one above the
// other, so each painted spot counts as two. ActOnDrawKey's result tells whether the activity goes
// on. BlinkCursor and StartDrawing are called directly, and the last test runs the whole key loop
// on machine time. Each table case has a Machine of its own, so no pen or paint carries over.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 3;

// Arrow keys have no character, so the scan code alone tells them apart.
const Key kLeft{0, kScanLeft};
const Key kRight{0, kScanRight};
const Key kUp{0, kScanUp};
const Key kDown{0, kScanDown};

// The scan code stays 0, so these tests hold only while Draw knows its letters and digits by
// character.
Key Char(char c) {
  return {static_cast<uint8_t>(c), 0};
}

// Both corners belong to the rectangle: from 79,96 to 79,97 is one cursor spot. Coordinates are
// cut to a byte, so callers must keep them on the screen.
void FillRect(Program& p, int x0, int y0, int x1, int y1, uint8_t colour) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) PlotFatPixel(p, uint8_t(x), uint8_t(y), colour);
  }
}

void FillScreen(Program& p, uint8_t colour) {
  FillRect(p, 0, 0, kFatColumns - 1, kFatLines - 1, colour);
}

// Counts over the whole screen, so paint that lands far from the cursor shows up too.
int CountColour(const Program& p, uint8_t colour) {
  int n = 0;
  for (int y = 0; y < kFatLines; ++y) {
    for (int x = 0; x < kFatColumns; ++x) n += ReadFatPixel(p, uint8_t(x), uint8_t(y)) == colour;
  }
  return n;
}

uint8_t SpotTop(const Program& p, int x, int y) {
  return ReadFatPixel(p, uint8_t(x), uint8_t(y));
}
uint8_t SpotBottom(const Program& p, int x, int y) {
  return ReadFatPixel(p, uint8_t(x), uint8_t(y + 1));
}

// Neither paints nor wraps, so the caller must give a place the cursor can reach: X from 8 to 151
// and Y from 24 to 182.
void PlaceCursor(Program& p, uint8_t x, uint8_t y) {
  p.draw.X = x;
  p.draw.Y = y;
}

// A step is one FatPixel across but two lines up or down, the height of a spot. Ten left from 12
// passes 11, 10, 9 and 8, wraps to 151 on the fifth step and ends at 146. Ten up from 28 passes 26
// and 24, wraps to 182 on the third and ends at 168.
TEST(DrawMove, WrapsBetweenOppositeEdgesAndPaintsEverySpotPassed) {
  struct Case {
    const char* name;
    uint8_t x, y, step;
    Key key;
    uint8_t endX, endY;
    int edgeX, edgeY;  // a spot on the far side of the wrap, passed on the way
  };
  const std::vector<Case> cases = {
      {"left from 8", 8, 96, 1, kLeft, 151, 96, 151, 96},
      {"right from 151", 151, 96, 1, kRight, 8, 96, 8, 96},
      {"up from 24", 79, 24, 1, kUp, 79, 182, 79, 182},
      {"down from 182", 79, 182, 1, kDown, 79, 24, 79, 24},
      {"ten left from 12", 12, 96, 10, kLeft, 146, 96, 151, 96},
      {"ten right from 148", 148, 96, 10, kRight, 14, 96, 8, 96},
      {"ten up from 28", 40, 28, 10, kUp, 40, 168, 40, 182},
      {"ten down from 180", 40, 180, 10, kDown, 40, 40, 40, 24},
  };
  for (const Case& c : cases) {
    // With the pen up the cursor must end at the same place and leave no paint.
    for (const uint8_t pen : {uint8_t{0}, uint8_t{1}}) {
      Machine m;
      Program& p = *m.program;
      FillScreen(p, kWhite);
      PlaceCursor(p, c.x, c.y);
      p.draw.StepSize = c.step;
      p.draw.PenDown = pen;
      ASSERT_TRUE(ActOnDrawKey(p, c.key));
      EXPECT_EQ(p.draw.X, c.endX) << c.name;
      EXPECT_EQ(p.draw.Y, c.endY) << c.name;
      // Ten steps paint ten spots, 20 FatPixels. The total also catches paint off the path and a
      // spot missed between the ones read below.
      EXPECT_EQ(CountColour(p, kBlack), pen ? 2 * c.step : 0) << c.name << " pen " << int(pen);
      if (pen) {
        EXPECT_EQ(SpotTop(p, c.endX, c.endY), kBlack) << c.name;
        EXPECT_EQ(SpotBottom(p, c.endX, c.endY), kBlack) << c.name;
        EXPECT_EQ(SpotTop(p, c.edgeX, c.edgeY), kBlack) << c.name;
        EXPECT_EQ(SpotTop(p, c.x, c.y), kWhite) << c.name << ": the start spot is not painted";
      }
    }
  }
}

TEST(DrawKeys, PenAndRubberOnTheCursorSpot) {
  struct Case {
    const char* name;
    uint8_t spot;  // colour of the spot before
    std::string keys;
    uint8_t spotAfter;
    uint8_t penAfter;
  };
  const std::vector<Case> cases = {
      {"Space lowers the pen and paints", kWhite, " ", kBlack, 1},
      {"Space twice paints once and lifts the pen", kWhite, "  ", kBlack, 0},
      {"E rubs out with the pen up", kBlack, "E", kWhite, 0},
      {"E rubs out and leaves the pen down", kWhite, " E", kWhite, 1},
  };
  for (const Case& c : cases) {
    Machine m;
    Program& p = *m.program;
    FillScreen(p, kWhite);
    PlaceCursor(p, 79, 96);
    FillRect(p, 79, 96, 79, 97, c.spot);
    // The keys act in turn on one machine: in " E" the Space lowers the pen and paints, then E
    // rubs out that same spot.
    for (char k : c.keys) ASSERT_TRUE(ActOnDrawKey(p, Char(k)));
    EXPECT_EQ(SpotTop(p, 79, 96), c.spotAfter) << c.name;
    EXPECT_EQ(SpotBottom(p, 79, 96), c.spotAfter) << c.name;
    EXPECT_EQ(p.draw.PenDown, c.penAfter) << c.name;
    EXPECT_EQ(CountColour(p, kBlack), c.spotAfter == kBlack ? 2 : 0) << c.name;
  }
}

// The spot is made white before the fill starts from it, so the key works even on black. In the
// walled case that leaves a region of just two FatPixels, 79,96 and 79,97; in the white room it is
// 40 by 40.
TEST(DrawKeys, FillWhitensTheSpotFillsItsRegionAndLiftsThePen) {
  struct Case {
    const char* name;
    bool walled;  // the spot is black and black all round
  };
  for (const Case& c : {Case{"white room", false}, Case{"spot walled in black", true}}) {
    Machine m;
    Program& p = *m.program;
    FillScreen(p, kBlack);
    if (!c.walled) FillRect(p, 60, 80, 99, 119, kWhite);
    PlaceCursor(p, 79, 96);
    p.draw.PenDown = 1;
    // ColourA and ColourB are not set here, so the fill key has to fetch the entry's colours
    // itself.
    p.draw.SelectedEntry = 7;  // checkerboard 1/2
    ASSERT_TRUE(ActOnDrawKey(p, Char('F')));
    EXPECT_EQ(p.draw.PenDown, 0) << c.name;
    const int x0 = c.walled ? 79 : 60, x1 = c.walled ? 79 : 99;
    const int y0 = c.walled ? 96 : 80, y1 = c.walled ? 97 : 119;
    // Goes one FatPixel beyond the region on each side, to catch a fill that leaks into the black.
    for (int y = y0 - 1; y <= y1 + 1; ++y) {
      for (int x = x0 - 1; x <= x1 + 1; ++x) {
        const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
        // The pattern follows the place on the screen, not where the fill began: 79 + 96 is odd
        // and gives colour 2, 79 + 97 is even and gives 1.
        const uint8_t want = !inside ? kBlack : (x + y) % 2 ? 2 : 1;
        ASSERT_EQ(ReadFatPixel(p, uint8_t(x), uint8_t(y)), want) << c.name << " " << x << "," << y;
      }
    }
  }
}

// The nine FatPixels of the marker above the box of `entry`, and nothing
// else, are white on lines 0 to 2.
void ExpectMarkerOver(const Program& p, uint16_t entry, const std::string& name) {
  const int seed = kDrawPalette[entry].seed_x;
  for (int line = 0; line <= 2; ++line) {
    // Reads whole lines, so a marker left over another box fails as well. The lines must have been
    // black before the marker was drawn.
    for (int x = 0; x < kFatColumns; ++x) {
      const int half = 2 - line;  // 2, 1, 0 FatPixels each side of the seed
      const bool marker = x >= seed - half && x <= seed + half;
      ASSERT_EQ(ReadFatPixel(p, uint8_t(x), uint8_t(line)), marker ? kWhite : kBlack)
          << name << " at " << x << "," << line;
    }
  }
}

// The selection goes round the twelve boxes: the eleventh press reaches entry 11, the twelfth
// entry 0 and the thirteenth entry 1.
TEST(DrawKeys, CMovesTheMarkerOnAndTwelveBringItBackToTheFirstBox) {
  struct Case {
    int presses;
    uint16_t entry;
  };
  for (const Case& c : {Case{1, 1}, Case{5, 5}, Case{11, 11}, Case{12, 0}, Case{13, 1}}) {
    Machine m;
    Program& p = *m.program;
    p.draw.SelectedEntry = 0;
    // Each press has to wipe the marker it moves away from, so the first one must be there to be
    // wiped.
    DrawPaletteMarker(p, kWhite);
    for (int i = 0; i < c.presses; ++i) ASSERT_TRUE(ActOnDrawKey(p, Char('C')));
    EXPECT_EQ(p.draw.SelectedEntry, c.entry);
    ExpectMarkerOver(p, c.entry, std::to_string(c.presses) + " presses");
  }
}

TEST(DrawKeys, DigitsSetTheStepWithoutMovingAndZeroMeansTen) {
  struct Case {
    char digit;
    uint8_t step;
  };
  for (const Case& c : {Case{'1', 1}, Case{'4', 4}, Case{'9', 9}, Case{'0', 10}}) {
    Machine m;
    Program& p = *m.program;
    FillScreen(p, kWhite);
    PlaceCursor(p, 20, 50);
    // With the pen down, a digit that moved the cursor would leave black behind.
    p.draw.PenDown = 1;
    ASSERT_TRUE(ActOnDrawKey(p, Char(c.digit)));
    EXPECT_EQ(p.draw.StepSize, c.step);
    EXPECT_EQ(p.draw.X, 20);
    EXPECT_EQ(CountColour(p, kBlack), 0) << c.digit;
    // A move shows that the new step is used: after '0' the cursor goes from 20 to 30, too far
    // from the edge to wrap.
    ASSERT_TRUE(ActOnDrawKey(p, kRight));
    EXPECT_EQ(p.draw.X, 20 + c.step) << c.digit;
    EXPECT_EQ(p.draw.Y, 50);
  }
}

TEST(DrawKeys, UnlistedKeysChangeNothing) {
  const std::vector<Key> keys = {
      {0, 0x3B},                                               // F1
      {0, 0x4C},                                               // keypad 5 with Num Lock off
      Char('Q'), Char('B'), {kBackspace, 0x0E}, {0x1B, 0x01},  // Escape
  };
  for (const Key& key : keys) {
    Machine m;
    Program& p = *m.program;
    FillScreen(p, kWhite);
    PlaceCursor(p, 30, 60);
    // Step and entry differ from their starting values, so a key that wrongly started the drawing
    // again would be noticed.
    p.draw.StepSize = 3;
    p.draw.SelectedEntry = 2;
    ASSERT_TRUE(ActOnDrawKey(p, key)) << int(key.ch) << "/" << int(key.scan);
    EXPECT_EQ(p.draw.X, 30);
    EXPECT_EQ(p.draw.Y, 60);
    EXPECT_EQ(p.draw.StepSize, 3);
    EXPECT_EQ(p.draw.PenDown, 0);
    EXPECT_EQ(p.draw.SelectedEntry, 2);
    EXPECT_EQ(CountColour(p, kWhite), kFatColumns * kFatLines);
  }
}

// A nibble is two pixels of two bits each, so a plain colour is that colour times 5: 0xA is colour
// 2. The cursor shows 3 minus the colour, here 1. A mixed nibble such as 0x6 is taken as colour 0,
// shows as 3 and comes back as 0, so its mixture is lost.
TEST(BlinkCursor, ShowsTheInverseThenRestoresMixedFatPixelsAsColourZero) {
  struct Case {
    uint8_t top, bottom;                  // nibbles of the spot's two FatPixels
    uint8_t shownTop, shownBottom;        // during the first tick
    uint8_t restoredTop, restoredBottom;  // afterwards
  };
  const std::vector<Case> cases = {
      {0xF, 0xA, 0, 1, 3, 2},
      {0x0, 0x5, 3, 2, 0, 1},
      {0x6, 0x9, 3, 3, 0, 0},  // each two pixels of different colours
  };
  for (const Case& c : cases) {
    Machine m;
    Program& p = *m.program;
    PlaceCursor(p, 78, 96);  // even FatX: the high nibble
    uint8_t* screen = m.pc.Video();
    // The low nibble is the neighbour at FatX 79. It is mixed on purpose, so that reading and
    // rewriting it as one colour would change it.
    screen[FatPixelOffset(78, 96)] = uint8_t(c.top << 4 | 0x3);
    screen[FatPixelOffset(78, 97)] = uint8_t(c.bottom << 4 | 0xC);
    int shownTop = -1, shownBottom = -1;
    const auto watch = m.Watching([&](platform::Pc&) {
      // Keeps the first look only, since a later one may find the spot already restored.
      if (shownTop >= 0) return;
      shownTop = ReadFatPixel(p, 78, 96);
      shownBottom = ReadFatPixel(p, 78, 97);
    });
    BlinkCursor(p);
    EXPECT_EQ(shownTop, c.shownTop);
    EXPECT_EQ(shownBottom, c.shownBottom);
    // Times 0x50 puts a colour into both pixels of the high nibble: 3 gives 0xF0, and with the
    // neighbour's 0x3 the byte is 0xF3.
    EXPECT_EQ(screen[FatPixelOffset(78, 96)], uint8_t(c.restoredTop * 0x50 | 0x3));
    EXPECT_EQ(screen[FatPixelOffset(78, 97)], uint8_t(c.restoredBottom * 0x50 | 0xC));
  }
}

// Page 0 as a backdrop: black, with a white box around each palette seed.
void DrawPaletteBoxesOnPage0(Machine& m) {
  Program& p = *m.program;
  FillScreen(p, kBlack);
  for (const PaletteEntry& e : kDrawPalette) FillRect(p, e.seed_x - 4, 8, e.seed_x + 4, 20, kWhite);
  FillRect(p, 8, 24, 151, 183, kWhite);  // the canvas
  // The backdrop has to be on page 0 before the screen is painted over, because StartDrawing
  // brings it back from there.
  CopyScreenToPage(p, 0);
  FillScreen(p, 2);  // what was on the screen before goes
}

// A waiting key can break off a fill, so the boxes must be filled with FillAbortDisabled set.
// Afterwards the flag must be 0 again and the key still waiting for the key loop.
TEST(StartDrawing, FillsEveryBoxEvenWithAKeyWaitingAndMarksTheFirst) {
  Machine m;
  Program& p = *m.program;
  DrawPaletteBoxesOnPage0(m);
  // None of these is a starting value, so the checks at the end prove that StartDrawing sets them.
  p.draw.X = 10;
  p.draw.PenDown = 1;
  p.draw.StepSize = 7;
  p.draw.SelectedEntry = 9;
  m.Type(Char('x'));
  StartDrawing(p);
  for (uint16_t entry = 0; entry < kDrawPalette.size(); ++entry) {
    const PaletteEntry& e = kDrawPalette[entry];
    // PatternColour works from the selection in p.draw, so each box needs its own entry and
    // colours there before it is compared.
    p.draw.SelectedEntry = entry;
    p.draw.ColourA = e.colour_a;
    p.draw.ColourB = e.colour_b;
    for (int y = 8; y <= 20; ++y) {
      for (int x = e.seed_x - 4; x <= e.seed_x + 4; ++x) {
        ASSERT_EQ(ReadFatPixel(p, uint8_t(x), uint8_t(y)), PatternColour(p, uint8_t(x), uint8_t(y)))
            << "box " << entry << " at " << x << "," << y;
      }
    }
  }
  p.draw.SelectedEntry = 0;
  ExpectMarkerOver(p, 0, "start");
  EXPECT_EQ(ReadFatPixel(p, 79, 100), kWhite) << "the canvas stays white";
  EXPECT_EQ(p.draw.X, 79);
  EXPECT_EQ(p.draw.Y, 96);
  EXPECT_EQ(p.draw.PenDown, 0);
  EXPECT_EQ(p.draw.StepSize, 1);
  EXPECT_EQ(p.draw.FillAbortDisabled, 0);
  EXPECT_EQ(m.pc.KeysWaiting(), 1);
}

TEST(DrawKeys, ClearStartsAgainAndReturnLeavesWithTheBackdropOnBothPages) {
  Machine m;
  Program& p = *m.program;
  // Drawing is aimed at page 1 first, so that the check for target 0 shows that Z turns it back to
  // the screen.
  SetTarget(p, 1);
  PlaceCursor(p, 30, 40);
  p.draw.PenDown = 1;
  p.draw.StepSize = 5;
  p.draw.SelectedEntry = 3;
  ASSERT_TRUE(ActOnDrawKey(p, Char('Z')));
  EXPECT_EQ(p.display.DrawTarget, 0);
  EXPECT_EQ(p.draw.X, 79);
  EXPECT_EQ(p.draw.Y, 96);
  EXPECT_EQ(p.draw.PenDown, 0);
  EXPECT_EQ(p.draw.StepSize, 1);
  EXPECT_EQ(p.draw.SelectedEntry, 0);

  // A value put on page 0 only now, so page 1 can match it only if Return copies the page.
  p.display.ScreenPage[0].fill(0x1B);
  EXPECT_FALSE(ActOnDrawKey(p, Key{kReturn, 0x1C}));
  EXPECT_EQ(p.display.ScreenPage[1], p.display.ScreenPage[0]);
}

// From 79,96 with step 5, right leads to 79 + 5 = 84 and down to 96 + 5 * 2 = 106. The keys come
// one after another in machine time, so the loop itself has to wait for each.
TEST(DrawActivity, RunsItsKeyLoopOnMachineTimeUntilReturn) {
  Machine m;
  Program& p = *m.program;
  p.shell.SelectedItem = 0;
  // The pen goes down, the cursor runs right and down, then Return.
  m.TypeAt(30, " ");
  m.TypeAt(31, "5");
  m.TypeAt(32, "right");
  m.TypeAt(33, "down");
  m.TypeAt(34, "return");
  ASSERT_TRUE(m.RunUntil(300, [](Program& q) { DispatchActivity(q, q.shell.SelectedItem); }));
  EXPECT_EQ(p.draw.X, 84);
  EXPECT_EQ(p.draw.Y, 106);
  EXPECT_EQ(p.draw.PenDown, 1);
  EXPECT_EQ(ReadFatPixel(p, 84, 106), kBlack);
  const auto activity = m.trace.Named("activity");
  ASSERT_EQ(activity.size(), 2u);
  // The second trace entry may not come before the Return at 34, so an activity that ends early
  // fails here.
  EXPECT_GE(activity[1].t, 34.0);
}

}  // namespace
}  // namespace bj
