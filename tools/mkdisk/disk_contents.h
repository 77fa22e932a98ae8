// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork held in a data disk image, read back at source size through
// the decoders the program draws with.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "art_sheets.h"
#include "disk/layout.h"
#include "scene_text.h"

namespace mkdisk {

struct DiskContents {
  IndexedImage title;    // 160 x 160
  IndexedImage setA;     // 128 x 64, the sign cells left black
  IndexedImage signs;    // 64 x 8 bits
  IndexedImage setB;     // 128 x 64
  IndexedImage setC;     // 128 x 16
  IndexedImage bigFont;  // 256 x 64 bits
  std::array<SceneCells, bj::disk::kSceneCount> scenes{};
  std::vector<IndexedImage> pictureSets;  // 44 x 80 per member, side by side
  std::vector<std::string> warnings;      // data the program would draw as garbage
};

// image must hold the whole disk (163,840 bytes).
DiskContents ReadDiskContents(std::span<const uint8_t> image);

// A 2-bit bank (16 cells across) from its bytes in the image.
IndexedImage TwoBitBankImage(std::span<const uint8_t> bank, int cells);
// 1-bit glyphs (`across` per row) from their bytes.
IndexedImage OneBitGlyphImage(std::span<const uint8_t> glyphs, int count, int across);

}  // namespace mkdisk
