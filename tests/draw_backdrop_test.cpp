// SPDX-License-Identifier: GPL-3.0-or-later
// The Draw backdrop of the built disk holds the program's own fill: poured
// into a palette box it stays in that box, poured into the canvas it
// covers the canvas and nothing else; and the marker above the boxes,
// wiped to black, goes on black.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "activities/draw_palette.h"
#include "activities/paint_fill.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using Spot = std::pair<int, int>;  // FatX, FatY

std::vector<uint8_t> FatPixels(const Program& p) {
  std::vector<uint8_t> out;
  for (int y = 0; y < kFatLines; ++y) {
    for (int x = 0; x < kFatColumns; ++x) out.push_back(ReadFatPixel(p, uint8_t(x), uint8_t(y)));
  }
  return out;
}

// Pours palette entry `entry` at (x, y) and gives the spots it changed.
std::set<Spot> Pour(Program& p, uint16_t entry, int x, int y) {
  p.draw.SelectedEntry = entry;
  p.draw.ColourA = kDrawPalette[entry].colour_a;
  p.draw.ColourB = kDrawPalette[entry].colour_b;
  const std::vector<uint8_t> before = FatPixels(p);
  PaintFill(p, uint8_t(x), uint8_t(y));
  const std::vector<uint8_t> after = FatPixels(p);
  std::set<Spot> changed;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] != after[i]) changed.insert({int(i % kFatColumns), int(i / kFatColumns)});
  }
  return changed;
}

TEST(DrawBackdrop, TheMarkerGoesOnBlackAndEachBoxAndTheCanvasHoldTheirFill) {
  testing::LessonMachine m;
  ASSERT_TRUE(m.RunUntil(600, [&](Program& q) {
    SetTarget(q, 0);
    ShowSceneNumber(q, 2);
    ShowPage(q, 0);
    for (const PaletteEntry& e : kDrawPalette) {
      for (const MarkerPoint& point : kPaletteMarker) {
        EXPECT_EQ(ReadFatPixel(q, uint8_t(e.seed_x + point.dx), point.line), 0)
            << "marker place over seed " << int{e.seed_x} << " at dx " << int{point.dx} << ", line "
            << int{point.line};
      }
    }
    q.draw.FillAbortDisabled = 1;
    for (uint16_t entry = 0; entry < kDrawPalette.size(); ++entry) {
      // Halfway to the neighbouring seeds, and above the canvas.
      const int seed = kDrawPalette[entry].seed_x;
      const std::set<Spot> box = Pour(q, entry, seed, kPaletteSeedLine);
      EXPECT_FALSE(box.empty()) << "box " << entry;
      for (const auto& [x, y] : box) {
        ASSERT_TRUE(x > seed - 6 && x < seed + 6 && y >= 3 && y < 24)
            << "box " << entry << " spills to " << x << "," << y;
      }
    }
    // Solid cyan over the white canvas changes every spot of it.
    const std::set<Spot> canvas = Pour(q, 0, 79, 96);
    EXPECT_EQ(canvas.size(), 144u * 160u);
    for (const auto& [x, y] : canvas) {
      ASSERT_TRUE(x >= 8 && x <= 151 && y >= 24 && y <= 183)
          << "the canvas spills to " << x << "," << y;
    }
  }));
}

}  // namespace
}  // namespace bj
