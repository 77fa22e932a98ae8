// SPDX-License-Identifier: GPL-3.0-or-later
// Backdrop scenes: the run-length code and where each scene lies on the
// scene track.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "disk/disk_image.h"
#include "disk/scene_codec.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

TEST(SceneCode, DecodesCellsAndRuns) {
  struct Case {
    const char* name;
    std::vector<uint8_t> coded;
    std::vector<uint8_t> cells;  // the map's first cells
    std::size_t used;            // coded bytes taken, when it matters (not 0)
  };
  // 0x93 has its high bit set, so its low seven bits, 0x13 = 19, plus one give a run of twenty.
  // The 0x01 after the pair is a plain cell and lands as the twenty-first.
  std::vector<uint8_t> row(20, 5);
  row.push_back(1);
  // Three runs of 128 make 384 cells and 0x9F adds 32, so 416 hold 2. The last run asks for 128
  // but only 64 fit before 480. Its two bytes still count as used, which makes ten, and the
  // closing 4 must stay unread.
  std::vector<uint8_t> full = {0xFF, 2, 0xFF, 2, 0xFF, 2, 0x9F, 2, 0xFF, 3, 4};
  std::vector<uint8_t> fullCells(416, 2);
  fullCells.resize(480, 3);
  const std::vector<Case> cases = {
      {"0x93 0x05 is a row of twenty cells 5", {0x93, 0x05, 0x01}, row, 0},
      {"0x7F is the single cell 127", {0x7F, 0x10}, {0x7F, 0x10}, 0},
      {"a run's cell is taken whole", {0x81, 0xC5, 0x00}, {0xC5, 0xC5, 0x00}, 0},
      {"a run is cut at the 480th cell", full, fullCells, 10},
  };
  for (const Case& c : cases) {
    // The zeros after the coded bytes decode as single cells of 0, so the short cases compare only
    // the cells they list.
    std::vector<uint8_t> half(256, 0);
    std::copy(c.coded.begin(), c.coded.end(), half.begin());
    std::array<uint8_t, 480> map{};
    const disk::SceneDecoding decoded = disk::DecodeSceneCounted(half, map);
    EXPECT_TRUE(std::equal(c.cells.begin(), c.cells.end(), map.begin())) << c.name;
    if (c.used != 0) {
      EXPECT_EQ(decoded.cells, 480) << c.name;
      EXPECT_EQ(decoded.used, c.used) << c.name;
    }
  }
}

// An image whose every half sector of the scene track codes a scene of one
// cell, named after the sector and half it lies in.
uint8_t Marker(int sector, int half) {
  // Runs from 0x12 (sector 1, half 0) to 0x21 (sector 8, half 1). The sixteen values all differ
  // and none is 0, so neither a wrong half nor an untouched zero map can pass for the right scene.
  return static_cast<uint8_t>(0x10 + 2 * sector + half);
}

std::vector<uint8_t> MarkedSceneTrack() {
  std::vector<uint8_t> image(disk::kImageBytes, 0);
  for (int sector = 1; sector <= 8; ++sector) {
    for (int half = 0; half < 2; ++half) {
      const std::size_t at = disk::ImageOffset(disk::kSceneTrack, sector) + 256 * half;
      const uint8_t c = Marker(sector, half);
      const uint8_t coded[] = {0xFF, c, 0xFF, c, 0xFF, c, 0xDF, c};  // 128 + 128 + 128 + 96
      std::copy(std::begin(coded), std::end(coded), image.begin() + at);
    }
  }
  return image;
}

TEST(ShowScene, ReadsEachSceneFromItsHalfOfItsSector) {
  struct Case {
    int scene;
    int sector;
    int half;
  };
  // Two scenes share a sector: scene n is in sector n / 2 + 1, half n % 2, so 13 gives sector 7,
  // half 1.
  const std::vector<Case> cases = {
      {0, 1, 0}, {1, 1, 1}, {7, 4, 1}, {12, 7, 0}, {13, 7, 1}, {15, 8, 1},
  };
  for (const Case& c : cases) {
    // A new machine for each scene keeps earlier reads out of the trace counted below.
    Machine m(MarkedSceneTrack());
    Program& p = *m.program;
    SetTarget(p, 0);
    // Starting from B makes the closing check for A prove that showing a scene switches the set.
    SelectGlyphSet(p, GlyphSet::B);
    ShowSceneNumber(p, c.scene);
    const auto reads = m.trace.Named("read");
    ASSERT_EQ(reads.size(), 1u) << "scene " << c.scene;
    EXPECT_EQ(reads[0].As<event::Read>().track, disk::kSceneTrack);
    EXPECT_EQ(reads[0].As<event::Read>().sector, c.sector) << "scene " << c.scene;
    EXPECT_EQ(reads[0].As<event::Read>().count, 1);
    const uint8_t marker = Marker(c.sector, c.half);
    EXPECT_TRUE(std::all_of(p.display.SceneMap.begin(), p.display.SceneMap.end(),
                            [&](uint8_t cell) { return cell == marker; }))
        << "scene " << c.scene;
    EXPECT_EQ(p.display.CurrentGlyphSet, GlyphSet::A) << "scene " << c.scene;
  }
}

}  // namespace
}  // namespace bj
