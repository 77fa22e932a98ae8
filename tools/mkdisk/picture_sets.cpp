// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, coding and placing the picture sets.
#include <algorithm>

#include "art_sheets.h"
#include "assemble.h"
#include "asset_paths.h"
#include "disk/picture_codec.h"
#include "disk/pixel_formats.h"
#include "size_table.h"

namespace mkdisk {
namespace {

namespace disk = bj::disk;

// Codes one frame and proves, with the decoder the program draws with, that
// the code gives the frame back exactly.
std::vector<uint8_t> CodeFrame(const disk::FrameBytes& frame, const std::string& file, int member) {
  std::vector<uint8_t> coded = disk::EncodePicture(frame);
  const auto decoded = disk::DecodePictureBytes(coded);
  // The tests run left to right, so the decoded value is looked into only once it exists. Equal
  // bytes alone do not pass: the decoder must also report no spill and have used exactly as many
  // bytes as were coded.
  if (!decoded || decoded->spill != 0 || decoded->used != coded.size() ||
      !std::equal(frame.begin(), frame.end(), decoded->bytes.begin())) {
    throw SourceError{file, "frame " + std::to_string(member) +
                                ": the picture code does not give it back (a fault of the tool)"};
  }
  return coded;
}

}  // namespace

// The result is indexed by set, then by frame. A set that fails keeps its place as an empty entry,
// so the numbers of the other sets still hold. Each failed set adds one error, because the first
// exception ends its loop, and the next set is then tried.
std::vector<std::vector<std::vector<uint8_t>>> CodePictureSets(const AssetPaths& paths,
                                                               SourceErrors& errors) {
  std::vector<std::vector<std::vector<uint8_t>>> sets(disk::kPictureSets);
  for (int s = 0; s < disk::kPictureSets; ++s) {
    const std::string file = paths.PictureSet(s);
    const int count = disk::PictureSetAt(s).count;
    try {
      const IndexedImage sheet =
          ReadDoubledSheet(file, kFrameSheetWidth * count, kFrameSheetHeight);
      for (int m = 0; m < count; ++m) {
        // The frames stand side by side in one sheet, so frame m starts at column m * kFrameWidth
        // of the top row; frame 2 starts two frame widths in. The sheet's full width goes along
        // because a frame's rows lie that far apart in memory.
        const disk::FrameBytes frame =
            disk::PackPictureFrame(&sheet.pixels[m * disk::kFrameWidth], sheet.width);
        sets[s].push_back(CodeFrame(frame, file, m));
      }
    } catch (const SourceError& error) {
      errors.push_back(error);
      // Frames coded before the failure are dropped, so a set is either whole or empty.
      sets[s].clear();
    }
  }
  return sets;
}

void PlacePictureSets(const std::vector<std::vector<std::vector<uint8_t>>>& coded,
                      const AssetPaths& paths, Assembly& a) {
  const disk::PictureLayout layout = disk::PackPictureSets(coded);
  // The report is filled before the checks, so the sizes can be shown even when the pictures do
  // not fit.
  a.report.sets = layout.sets;
  a.report.pictureAreaBytes = layout.area.size();
  bool overflowNamed = false;
  for (std::size_t s = 0; s < layout.sets.size(); ++s) {
    const disk::PackedSet& set = layout.sets[s];
    const std::string file = paths.PictureSet(static_cast<int>(s));
    if (!set.Fits()) {
      a.errors.push_back(
          {file, "the set codes to " + Thousands(set.bytes) + " bytes from start offset " +
                     std::to_string(set.at % disk::kSectorBytes) + ", more than its limit of " +
                     Thousands(set.limit) + " (start offset + sizes must stay below 4,096)"});
    }
    // Only the first set that crosses the end is named, since the message already gives the total
    // for all sets. The same set may also have broken its own limit above.
    if (!overflowNamed && set.at + set.bytes > disk::kPictureAreaBytes) {
      overflowNamed = true;
      a.errors.push_back({file, "the pictures run past the end of track 32: they need " +
                                    Thousands(layout.area.size()) + " bytes of the " +
                                    Thousands(disk::kPictureAreaBytes) + " on tracks 14..32"});
    }
  }
  // Leaving here keeps both the pictures and their directory out of the image, so the copy cannot
  // run beyond the picture area. A set over its own limit does not stop the copy; that is only
  // recorded in a.errors.
  if (layout.area.size() > disk::kPictureAreaBytes) return;
  std::copy(layout.area.begin(), layout.area.end(), a.image.begin() + disk::kPicturesAt);
  std::copy(layout.directory.begin(), layout.directory.end(), a.image.begin() + disk::kDirectoryAt);
}

}  // namespace mkdisk
