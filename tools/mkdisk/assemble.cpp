// SPDX-License-Identifier: GPL-3.0-or-later
#include "assemble.h"

#include <algorithm>

#include "art_sheets.h"
#include "asset_paths.h"
#include "disk/pixel_formats.h"
#include "disk/scene_codec.h"
#include "scene_text.h"

namespace mkdisk {
namespace {

namespace disk = bj::disk;

// Runs one source's step; a bad source adds its error and the others go on.
template <typename Fn>
void Source(Assembly& assembly, Fn&& fn) {
  try {
    fn();
  } catch (const SourceError& error) {
    // Only SourceError is collected; any other exception ends the whole assembly.
    assembly.errors.push_back(error);
  }
}

void PutCell(Assembly& a, std::size_t bank, int n, const disk::CellBytes& cell) {
  // Nothing is checked here: the image must already have its full size, and the caller keeps n
  // inside the bank.
  std::copy(cell.begin(), cell.end(), a.image.begin() + bank + disk::kCellBytes * n);
}

// Cells of a 2-bit sheet (source size, 16 cells across) into a bank.
void PutTwoBitBank(Assembly& a, std::size_t bank, const IndexedImage& sheet, int cells) {
  for (int n = 0; n < cells; ++n) {
    // Cell 18 is row 1, column 2. The packer gets the cell's top left pixel and the sheet width,
    // which it needs to step down to the next line of the same cell.
    const uint8_t* at =
        &sheet.pixels[(n / 16) * disk::kCellHeight * sheet.width + (n % 16) * disk::kCellWidth];
    PutCell(a, bank, n, disk::PackTwoBitCell(at, sheet.width));
  }
}

// Glyphs of a 1-bit sheet (16 glyphs across) into a bank, from cell `first`.
void PutOneBitGlyphs(Assembly& a, std::size_t bank, int first, const IndexedImage& sheet,
                     int glyphs) {
  // Taken from the sheet because the layouts differ: the signs sheet is a single row of four, the
  // big font has 16 to a row.
  const int across = sheet.width / disk::kGlyphWidth;
  for (int n = 0; n < glyphs; ++n) {
    const uint8_t* at = &sheet.pixels[(n / across) * disk::kCellHeight * sheet.width +
                                      (n % across) * disk::kGlyphWidth];
    PutCell(a, bank, first + n, disk::PackOneBitGlyph(at, sheet.width));
  }
}

void AddTitle(const AssetPaths& paths, Assembly& a) {
  const IndexedImage title = ReadDoubledSheet(paths.title, kTitleSheetWidth, kTitleSheetHeight);
  for (int y = 0; y < disk::kTitleLines; ++y) {
    for (int i = 0; i < disk::kTitleLineBytes; ++i) {
      // Byte i packs pixels 4i to 4i + 3 of the line. TitleLineOffset decides where the line goes,
      // so lines need not lie on the disk in picture order.
      a.image[disk::kTitleAt + disk::TitleLineOffset(y) + i] =
          disk::PackFourPixels(&title.pixels[y * title.width + 4 * i]);
    }
  }
  // The program shows the picture 20 pixels to the right, and the last 20
  // of each line come out at the start of the line below next.
  for (int y = 0; y < disk::kTitleLines; ++y) {
    // Ten source pixels are 20 on the screen, so this looks at source x = 150..159, on-screen
    // 300..319. The first coloured one gives the single warning, and the title is still used.
    for (int x = disk::kTitleWidth - 10; x < disk::kTitleWidth; ++x) {
      if (title.pixels[y * title.width + x] != 0) {
        a.report.warnings.push_back(paths.title + ": pixels right of x = 299 are not all black; " +
                                    "they show at the left edge two lines further down");
        return;
      }
    }
  }
}

void AddSetA(const AssetPaths& paths, Assembly& a) {
  const IndexedImage sheet = ReadDoubledSheet(paths.setA, kBankSheetWidth, kBankSheetHeight);
  // These cells are overwritten by AddSigns, so artwork drawn in them would be lost without a
  // word. Cell 112 is row 7, column 0 of the sheet. The check comes before any byte of the bank is
  // written.
  for (int n = disk::kFirstSignCell; n < disk::kFirstSignCell + disk::kSignCells; ++n) {
    for (int y = 0; y < disk::kCellHeight; ++y) {
      for (int x = 0; x < disk::kCellWidth; ++x) {
        const int sx = (n % 16) * disk::kCellWidth + x;
        const int sy = (n / 16) * disk::kCellHeight + y;
        if (sheet.pixels[sy * sheet.width + sx] != 0) {
          throw SourceError{paths.setA, "cell " + std::to_string(n) +
                                            " is not all black: cells 112..115 hold the signs"};
        }
      }
    }
  }
  PutTwoBitBank(a, disk::kSetAAt, sheet, disk::kGlyphSetCells);
}

void AddSigns(const AssetPaths& paths, Assembly& a) {
  const IndexedImage sheet = ReadOneBitSheet(paths.signs, kSignsSheetWidth, kSignsSheetHeight);
  PutOneBitGlyphs(a, disk::kSetAAt, disk::kFirstSignCell, sheet, disk::kSignCells);
}

void AddScene(const AssetPaths& paths, int scene, Assembly& a) {
  const std::string file = paths.Scene(scene);
  const SceneCells cells = ReadSceneFile(file);
  const std::vector<uint8_t> coded = disk::EncodeScene(cells);
  // Recorded before the limit is tested, so the size of a scene that is too long still reaches the
  // report. A scene file that cannot be read leaves 0 here.
  a.report.sceneBytes[scene] = coded.size();
  if (coded.size() > disk::kSceneCodedBytes) {
    throw SourceError{file, "coded scene is " + std::to_string(coded.size()) +
                                " bytes, more than the 256 it may have"};
  }
  // A scene shorter than its slot keeps the zeros the image was filled with behind it.
  std::copy(coded.begin(), coded.end(), a.image.begin() + disk::SceneAt(scene));
}

}  // namespace

Assembly AssembleDisk(const std::filesystem::path& assets) {
  const AssetPaths paths(assets);
  Assembly a;
  // The steps below copy to fixed offsets and never grow the image, so it needs its full size
  // first. Bytes no step writes stay zero.
  a.image.assign(disk::kImageBytes, 0);
  Source(a, [&] { AddTitle(paths, a); });
  Source(a, [&] { AddSetA(paths, a); });
  // Must follow AddSetA, which writes the whole bank including the black sign cells and would wipe
  // out signs placed earlier.
  Source(a, [&] { AddSigns(paths, a); });
  Source(a, [&] {
    PutTwoBitBank(a, disk::kSetBAt, ReadDoubledSheet(paths.setB, kBankSheetWidth, kBankSheetHeight),
                  disk::kGlyphSetCells);
  });
  Source(a, [&] {
    PutOneBitGlyphs(a, disk::kBigFontAt, 0,
                    ReadOneBitSheet(paths.bigFont, kBankSheetWidth, kBankSheetHeight),
                    disk::kGlyphSetCells);
  });
  Source(a, [&] {
    PutTwoBitBank(a, disk::kSetCAt, ReadDoubledSheet(paths.setC, kBankSheetWidth, kSetCSheetHeight),
                  disk::kSetCCells);
  });
  for (int scene = 0; scene < disk::kSceneCount; ++scene) {
    Source(a, [&] { AddScene(paths, scene, a); });
  }
  // Only errors from coding the pictures hold back their placing. A bad title or scene, for
  // example, does not, so the picture sets are still placed and checked in the same run.
  const std::size_t errorsBefore = a.errors.size();
  const auto coded = CodePictureSets(paths, a.errors);
  for (const auto& set : coded) {
    // The sizes are kept even when the sets are not placed. A set that failed adds an empty list,
    // so positions in the report still match set numbers.
    std::vector<std::size_t>& sizes = a.report.pictureBytes.emplace_back();
    for (const auto& picture : set) sizes.push_back(picture.size());
  }
  if (a.errors.size() == errorsBefore) PlacePictureSets(coded, paths, a);
  return a;
}

}  // namespace mkdisk
