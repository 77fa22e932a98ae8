// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact_sheets.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "disk/disk_image.h"
#include "disk/pixel_formats.h"
#include "display/glyphs.h"
#include "platform/palette.h"

namespace mkdisk {
namespace {

namespace disk = bj::disk;
using bj::platform::Rgb;

// Renders a disk's artwork to PNG sheets for viewing. Banks and picture sets come from the decoded
// DiskContents, while scenes and the title are redrawn from the raw image bytes. The helpers first
// bring pixels to on-screen shape, by doubling 2-bit sources or turning set bits white, and Sheet
// then enlarges the result and adds the grid. WriteContactSheets runs them all and gathers one
// success flag. The grid value lies just past the four picture colours, so it cannot be mistaken
// for artwork.
constexpr uint8_t kGrid = 4;
// Entries 0 to 3 repeat the program's palette in order, so picture pixels are copied without
// translation; kGrid picks the grey at index 4.
constexpr std::array<Rgb, 5> kSheetPalette = {{
    bj::platform::kPalette[0],
    bj::platform::kPalette[1],
    bj::platform::kPalette[2],
    bj::platform::kPalette[3],
    {0x80, 0x80, 0x80},
}};
constexpr int kScale = 2;

// Source pixels at on-screen shape: each doubled in width.
IndexedImage OnScreen(const IndexedImage& source) {
  IndexedImage screen = BlankImage(2 * source.width, source.height);
  for (std::size_t i = 0; i < source.pixels.size(); ++i) {
    screen.pixels[2 * i] = screen.pixels[2 * i + 1] = source.pixels[i];
  }
  return screen;
}

// 1-bit glyphs as the program draws them: set bits white.
IndexedImage Lit(const IndexedImage& bits) {
  IndexedImage screen = bits;
  for (uint8_t& px : screen.pixels) px = px ? 3 : 0;
  return screen;
}

// The screen image scaled up, with a one-pixel grid line around every
// entry of entryWidth x entryHeight screen pixels (no grid when 0).
IndexedImage Sheet(const IndexedImage& screen, int entryWidth, int entryHeight) {
  const int across = entryWidth ? screen.width / entryWidth : 0;
  const int down = entryHeight ? screen.height / entryHeight : 0;
  // One line stands before each entry and one after the last. A 256 x 64 bank with 16 x 8 entries
  // has 16 across and 8 down, giving 2 * 256 + 17 = 529 by 2 * 64 + 9 = 137.
  const int width = kScale * screen.width + (entryWidth ? across + 1 : 0);
  const int height = kScale * screen.height + (entryHeight ? down + 1 : 0);
  IndexedImage sheet = BlankImage(width, height);
  // The lines are never drawn: everything starts grey, and the loops leave uncovered the columns
  // and rows that gx and gy skip.
  std::fill(sheet.pixels.begin(), sheet.pixels.end(), kGrid);
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      // Counts the grid lines to the left of x. With 16-pixel entries, x = 15 ends at column 32
      // and x = 16 starts at column 34, leaving 33 grey.
      const int gx = entryWidth ? x / entryWidth + 1 : 0;
      const int gy = entryHeight ? y / entryHeight + 1 : 0;
      for (int dy = 0; dy < kScale; ++dy) {
        for (int dx = 0; dx < kScale; ++dx) {
          sheet.pixels[(kScale * y + dy + gy) * width + kScale * x + dx + gx] =
              screen.pixels[y * screen.width + x];
        }
      }
    }
  }
  return sheet;
}

// Set A as the program holds it: the signs in cells 112..115.
IndexedImage SetAOnScreen(const DiskContents& c) {
  // The signs are 1-bit at full screen resolution, so they are pasted after set A has been
  // doubled. Sign 1 goes to cell 113, which is row 7, column 1 of the bank.
  IndexedImage screen = OnScreen(c.setA);
  const IndexedImage signs = Lit(c.signs);
  for (int i = 0; i < disk::kSignCells; ++i) {
    const int n = disk::kFirstSignCell + i;
    for (int y = 0; y < disk::kCellHeight; ++y) {
      for (int x = 0; x < disk::kGlyphWidth; ++x) {
        screen.pixels[((n / 16) * disk::kCellHeight + y) * screen.width + (n % 16) * 16 + x] =
            signs.pixels[y * signs.width + disk::kGlyphWidth * i + x];
      }
    }
  }
  return screen;
}

// A scene as the program draws it with set A selected: cells 128..255 are
// set B's, and set A's sign cells come out as 2-bit cells.
IndexedImage SceneOnScreen(std::span<const uint8_t> image, const SceneCells& cells) {
  // Decodes sets A and B as one run of bytes, so a cell number indexes the picture directly. The
  // raw bytes are needed because DiskContents leaves the sign cells of set A black.
  const IndexedImage banks =
      TwoBitBankImage(image.subspan(disk::kSetAAt, 2 * disk::kGlyphSetCells * disk::kCellBytes),
                      2 * disk::kGlyphSetCells);
  IndexedImage scene = BlankImage(20 * disk::kCellWidth, 24 * disk::kCellHeight);
  // m is the place on the 20-cell-wide scene and n the cell shown there: m = 45 is row 2, column
  // 5, and n = 130 is fetched from row 8, column 2 of the banks.
  for (int m = 0; m < static_cast<int>(cells.size()); ++m) {
    const int n = cells[m];
    for (int y = 0; y < disk::kCellHeight; ++y) {
      for (int x = 0; x < disk::kCellWidth; ++x) {
        scene.pixels[((m / 20) * disk::kCellHeight + y) * scene.width +
                     (m % 20) * disk::kCellWidth + x] =
            banks.pixels[((n / 16) * disk::kCellHeight + y) * banks.width +
                         (n % 16) * disk::kCellWidth + x];
      }
    }
  }
  return OnScreen(scene);
}

// The title as the program widens it into a page and shows it.
IndexedImage TitleOnScreen(std::span<const uint8_t> image) {
  // The page starts zeroed, so bytes the title does not reach stay 0. Its two halves start at 0
  // and 8192, the interleaved layout of CGA graphics memory.
  std::array<uint8_t, 16384> page{};
  for (std::size_t half = 0; half < 2; ++half) {
    for (std::size_t i = 0; i < 3200; ++i) {
      const uint8_t b = image[disk::kTitleAt + 3200 * half + i];
      // Each title byte becomes two page bytes, high nibble first to keep the left pixels on the
      // left. Output starts 5 bytes into each half: i = 0 fills 5 and 6, and i = 3199 fills 6403
      // and 6404.
      page[8192 * half + 5 + 2 * i] = bj::NibbleExpansionTable[b >> 4];
      page[8192 * half + 6 + 2 * i] = bj::NibbleExpansionTable[b & 15];
    }
  }
  bj::platform::IndexedScreen screen;
  bj::platform::DecodeScreen(page.data(), screen);
  IndexedImage out = BlankImage(bj::platform::kScreenWidth, bj::platform::kScreenHeight);
  std::copy(screen.begin(), screen.end(), out.pixels.begin());
  return out;
}

}  // namespace

bool WriteContactSheets(std::span<const uint8_t> image, const DiskContents& c,
                        const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error code is not examined; the returned flag depends on the writes alone.
  fs::create_directories(dir, ec);
  bool ok = true;
  const auto write = [&](const std::string& name, const IndexedImage& sheet) {
    // WritePng stands before && so that an earlier failure does not skip the remaining sheets.
    ok = bj::support::WritePng((fs::path(dir) / name).string(), sheet, kSheetPalette) && ok;
  };
  write("set_a.png", Sheet(SetAOnScreen(c), 16, 8));
  write("set_b.png", Sheet(OnScreen(c.setB), 16, 8));
  // Set B again, now with a grid around blocks of two by two cells.
  write("set_b_objects.png", Sheet(OnScreen(c.setB), 32, 16));
  write("set_c.png", Sheet(OnScreen(c.setC), 16, 8));
  write("bigfont.png", Sheet(Lit(c.bigFont), 16, 8));
  write("signs.png", Sheet(Lit(c.signs), 16, 8));
  for (int s = 0; s < disk::kSceneCount; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "scene%02d.png", s);
    write(name, Sheet(SceneOnScreen(image, c.scenes[s]), 0, 0));
  }
  for (int s = 0; s < static_cast<int>(c.pictureSets.size()); ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "set%02d.png", s);
    // Indexes below kLessonPictureSets keep their numbered name. The grid entry is one 44 x 80
    // picture after doubling, hence 88 x 80.
    write(s < disk::kLessonPictureSets ? std::string(name) : std::string("letters.png"),
          Sheet(OnScreen(c.pictureSets[s]), 88, 80));
  }
  write("title.png", Sheet(TitleOnScreen(image), 0, 0));
  return ok;
}

}  // namespace mkdisk
