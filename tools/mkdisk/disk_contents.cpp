// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk_contents.h"

#include <algorithm>

#include "disk/disk_image.h"
#include "disk/picture_codec.h"
#include "disk/pixel_formats.h"
#include "disk/scene_codec.h"

namespace mkdisk {
namespace {

namespace disk = bj::disk;

// Unpacks each region of the disk image into one-value-per-pixel images, using fixed offsets for
// the banks and title and the loaders for scenes and picture sets. CellAt cuts out single cells
// for the two bank functions, which contact sheets can also call on raw bytes. Picture and scene
// data that decodes badly becomes a warning and does not stop the reading. Offsets are not checked
// against the image, so callers must pass a complete one.
disk::CellBytes CellAt(std::span<const uint8_t> bytes, int n) {
  disk::CellBytes cell{};
  std::copy_n(bytes.begin() + disk::kCellBytes * n, disk::kCellBytes, cell.begin());
  return cell;
}

IndexedImage Title(std::span<const uint8_t> image) {
  IndexedImage title = BlankImage(disk::kTitleWidth, disk::kTitleLines);
  for (int y = 0; y < disk::kTitleLines; ++y) {
    for (int i = 0; i < disk::kTitleLineBytes; ++i) {
      disk::UnpackFourPixels(image[disk::kTitleAt + disk::TitleLineOffset(y) + i],
                             &title.pixels[y * title.width + 4 * i]);
    }
  }
  return title;
}

IndexedImage PictureSet(std::span<const uint8_t> image, int index,
                        std::vector<std::string>& warnings) {
  const disk::PictureSetShape shape = disk::PictureSetAt(index);
  const disk::LoadedPictureSet loaded = disk::LoadPictureSetFromImage(image, shape);
  IndexedImage sheet = BlankImage(disk::kFrameWidth * shape.count, disk::kFrameLines);
  for (int m = 0; m < shape.count; ++m) {
    const int picture = shape.first + m;
    const std::size_t start = loaded.offsets[m];
    std::optional<disk::DecodedPicture> decoded;
    // A picture whose offset lies beyond the loaded bytes is not decoded at all; taking a subspan
    // from there would be undefined behaviour.
    if (start < loaded.buffer.size()) {
      decoded = disk::DecodePictureBytes(std::span(loaded.buffer).subspan(start));
    }
    if (!decoded) {
      warnings.push_back("picture " + std::to_string(picture) + " does not fill its frame");
      // The frame stays black, and the later pictures keep their places in the sheet.
      continue;
    }
    // Only a warning: the frame itself is complete and is still drawn.
    if (decoded->spill != 0) {
      warnings.push_back("picture " + std::to_string(picture) + " runs " +
                         std::to_string(decoded->spill) + " bytes past its frame");
    }
    disk::FrameBytes frame{};
    std::copy(decoded->bytes.begin(), decoded->bytes.end(), frame.begin());
    // Member m starts 44 * m pixels into the top line. The full sheet width is passed as the step,
    // so each line lands below the last within its own frame.
    disk::UnpackPictureFrame(frame, &sheet.pixels[disk::kFrameWidth * m], sheet.width);
  }
  return sheet;
}

}  // namespace

IndexedImage TwoBitBankImage(std::span<const uint8_t> bank, int cells) {
  // Rounds up to whole rows: 32 cells give (32 + 15) / 16 = 2 rows, and 33 would give 3, the
  // unused places staying black.
  IndexedImage sheet = BlankImage(16 * disk::kCellWidth, (cells + 15) / 16 * disk::kCellHeight);
  for (int n = 0; n < cells; ++n) {
    disk::UnpackTwoBitCell(
        CellAt(bank, n),
        &sheet.pixels[(n / 16) * disk::kCellHeight * sheet.width + (n % 16) * disk::kCellWidth],
        sheet.width);
  }
  return sheet;
}

IndexedImage OneBitGlyphImage(std::span<const uint8_t> glyphs, int count, int across) {
  IndexedImage sheet =
      BlankImage(across * disk::kGlyphWidth, (count + across - 1) / across * disk::kCellHeight);
  for (int n = 0; n < count; ++n) {
    disk::UnpackOneBitGlyph(CellAt(glyphs, n),
                            &sheet.pixels[(n / across) * disk::kCellHeight * sheet.width +
                                          (n % across) * disk::kGlyphWidth],
                            sheet.width);
  }
  return sheet;
}

DiskContents ReadDiskContents(std::span<const uint8_t> image) {
  DiskContents c;
  const auto bank = [&](std::size_t at, int cells) {
    return image.subspan(at, static_cast<std::size_t>(cells) * disk::kCellBytes);
  };
  c.title = Title(image);
  c.setA = TwoBitBankImage(bank(disk::kSetAAt, disk::kGlyphSetCells), disk::kGlyphSetCells);
  // These bytes are 1-bit glyphs, which the 2-bit unpacking above turns into stray colours.
  // Blacking them out also keeps the sheet acceptable to AddSetA, which refuses anything else
  // there.
  for (int n = disk::kFirstSignCell; n < disk::kFirstSignCell + disk::kSignCells; ++n) {
    for (int y = 0; y < disk::kCellHeight; ++y) {
      std::fill_n(&c.setA.pixels[((n / 16) * disk::kCellHeight + y) * c.setA.width +
                                 (n % 16) * disk::kCellWidth],
                  disk::kCellWidth, 0);
    }
  }
  c.signs = OneBitGlyphImage(
      bank(disk::kSetAAt + disk::kCellBytes * disk::kFirstSignCell, disk::kSignCells),
      disk::kSignCells, disk::kSignCells);
  c.setB = TwoBitBankImage(bank(disk::kSetBAt, disk::kGlyphSetCells), disk::kGlyphSetCells);
  c.setC = TwoBitBankImage(bank(disk::kSetCAt, disk::kSetCCells), disk::kSetCCells);
  c.bigFont =
      OneBitGlyphImage(bank(disk::kBigFontAt, disk::kGlyphSetCells), disk::kGlyphSetCells, 16);
  for (int s = 0; s < disk::kSceneCount; ++s) {
    // As the program does: the whole sector, an odd scene's half moved to
    // the front.
    std::array<uint8_t, disk::kSectorBytes> sector{};
    // Clearing the lowest bit gives the even scene of the pair: scene 5 reads from the start of
    // scene 4 and then takes the second 256 bytes.
    const auto from = image.begin() + static_cast<std::ptrdiff_t>(disk::SceneAt(s & ~1));
    std::copy_n(from, disk::kSectorBytes, sector.begin());
    if (s & 1) std::copy_n(sector.begin() + 256, 256, sector.begin());
    // The decoder gets the whole sector, so coded data without a proper end can run on past its
    // 256 bytes. The count it returns is what shows this.
    const disk::SceneDecoding decoded = disk::DecodeSceneCounted(sector, c.scenes[s]);
    if (decoded.used > disk::kSceneCodedBytes) {
      c.warnings.push_back("scene " + std::to_string(s) + " needs " + std::to_string(decoded.used) +
                           " coded bytes, more than its 256");
    }
  }
  for (int s = 0; s < disk::kPictureSets; ++s)
    c.pictureSets.push_back(PictureSet(image, s, c.warnings));
  return c;
}

}  // namespace mkdisk
