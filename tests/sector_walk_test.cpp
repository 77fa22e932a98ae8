// SPDX-License-Identifier: GPL-3.0-or-later
// LoadPictureSet's walk over the picture sectors: how many it reads, which
// ones, where they go, and where each member begins.
#include <gtest/gtest.h>

#include <vector>

#include "disk/disk_image.h"
#include "display/pictures.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

// Every sector of the image starts with its track and sector numbers.
std::vector<uint8_t> LabelledImage() {
  std::vector<uint8_t> image(disk::kImageBytes, 0);
  for (int track = 0; track < disk::kTracks; ++track) {
    for (int sector = 1; sector <= 8; ++sector) {
      image[disk::ImageOffset(track, sector)] = static_cast<uint8_t>(track);
      image[disk::ImageOffset(track, sector) + 1] = static_cast<uint8_t>(sector);
    }
  }
  return image;
}

TEST(LoadPictureSet, WalksOneSectorMoreThanTheOffsetAndSizesFill) {
  struct Read {
    int track;
    int sector;
  };
  struct Case {
    const char* name;
    int track;  // absolute
    int sector;
    uint16_t offset;
    std::vector<uint16_t> sizes;
    std::vector<Read> reads;
  };
  const std::vector<Case> cases = {
      {"offset 0 + 512: two sectors", 14, 1, 0, {512}, {{14, 1}, {14, 2}}},
      {"offset 100 + 400: one sector", 14, 1, 100, {400}, {{14, 1}}},
      {"offset 500 + 100: the next sector", 20, 3, 500, {60, 40}, {{20, 3}, {20, 4}}},
      {"offset 500 + 100 from sector 8: the next track", 20, 8, 500, {100}, {{20, 8}, {21, 1}}},
      {"offset 100 + 924: three sectors", 31, 7, 100, {300, 300, 324}, {{31, 7}, {31, 8}, {32, 1}}},
      // What good data never asks for: the walk stops when the buffer is
      // full, and a sum past 32,767 counts as negative.
      {"offset 0 + 6,000: no more than the buffer's eight sectors",
       14,
       1,
       0,
       {6000},
       {{14, 1}, {14, 2}, {14, 3}, {14, 4}, {14, 5}, {14, 6}, {14, 7}, {14, 8}}},
      {"offset 0 + 40,000: one sector", 14, 1, 0, {40000}, {{14, 1}}},
  };
  for (const Case& c : cases) {
    Machine m(LabelledImage());
    Program& p = *m.program;
    const int first = 61;
    disk::DirectoryEntry entry;
    entry.track = static_cast<uint8_t>(c.track - 14);
    entry.sector = static_cast<uint8_t>(c.sector);
    entry.offset = c.offset;
    std::span<uint8_t, disk::kDirectoryBytes> directory(p.display.PictureDirectory);
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      entry.size = c.sizes[i];
      disk::WriteDirectoryEntry(directory, first + static_cast<int>(i), entry);
      entry = {0xEE, 0xEE, 0xEEEE, 0};  // later members' own places are not read
    }
    p.display.PictureNumber = first;
    p.display.PictureCount = static_cast<uint8_t>(c.sizes.size());
    LoadPictureSet(p);

    const auto reads = m.trace.Named("read");
    ASSERT_EQ(reads.size(), c.reads.size()) << c.name;
    for (std::size_t i = 0; i < reads.size(); ++i) {
      EXPECT_EQ(reads[i].As<event::Read>().track, c.reads[i].track) << c.name << ", read " << i;
      EXPECT_EQ(reads[i].As<event::Read>().sector, c.reads[i].sector) << c.name << ", read " << i;
      EXPECT_EQ(reads[i].As<event::Read>().count, 1) << c.name;
      // Each sector lands 512 bytes after the one before.
      EXPECT_EQ(p.display.PictureBuffer[512 * i], c.reads[i].track) << c.name << ", read " << i;
      EXPECT_EQ(p.display.PictureBuffer[512 * i + 1], c.reads[i].sector) << c.name;
    }
    uint16_t o = c.offset;
    EXPECT_EQ(p.display.PictureOffsets[0], o) << c.name;
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      o = static_cast<uint16_t>(o + c.sizes[i]);
      EXPECT_EQ(p.display.PictureOffsets[i + 1], o) << c.name << ", member " << i + 1;
    }
  }
}

}  // namespace
}  // namespace bj
