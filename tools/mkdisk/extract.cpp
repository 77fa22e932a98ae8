// SPDX-License-Identifier: GPL-3.0-or-later
#include "extract.h"

#include <cstdio>
#include <filesystem>

#include "asset_paths.h"
#include "binary_file.h"
#include "contact_sheets.h"
#include "disk/disk_image.h"
#include "disk_contents.h"
#include "size_table.h"
#include "source_error.h"

namespace mkdisk {

// Reads the image, decodes it once, and writes that one result out twice: as source files under
// the names AssetPaths gives, and as contact sheets in a "sheets" folder. A wrong image stops the
// run before anything is written. Doubtful data only prints warnings, and the files are still
// produced.
int ExtractDisk(const std::string& imagePath, const std::string& out) {
  namespace fs = std::filesystem;
  const std::optional<std::vector<uint8_t>> image = ReadBinaryFile(imagePath);
  if (!image) {
    PrintError({imagePath, "cannot be read"});
    return 1;
  }
  // Must come before the decoding, which slices the image at fixed offsets without checking its
  // length.
  if (image->size() != bj::disk::kImageBytes) {
    PrintError({imagePath, "is " + Thousands(image->size()) + " bytes, a data disk has " +
                               Thousands(bj::disk::kImageBytes)});
    return 1;
  }
  const DiskContents c = ReadDiskContents(*image);
  for (const std::string& warning : c.warnings) {
    std::fprintf(stderr, "mkdisk: warning: %s: %s\n", imagePath.c_str(), warning.c_str());
  }

  const AssetPaths paths(out);
  std::error_code ec;
  for (const char* dir : {"font", "glyphs", "scenes", "pictures"}) {
    // Errors are not looked at here, since a folder that could not be made shows up when its files
    // fail to be written.
    fs::create_directories(paths.root / dir, ec);
  }
  bool ok = WriteDoubledSheet(paths.title, c.title);
  // The call comes first so that it runs even after an earlier failure, and as many files as
  // possible are written.
  ok = WriteOneBitSheet(paths.bigFont, c.bigFont) && ok;
  ok = WriteDoubledSheet(paths.setA, c.setA) && ok;
  ok = WriteOneBitSheet(paths.signs, c.signs) && ok;
  ok = WriteDoubledSheet(paths.setB, c.setB) && ok;
  ok = WriteDoubledSheet(paths.setC, c.setC) && ok;
  for (int s = 0; s < bj::disk::kSceneCount; ++s) {
    ok = WriteTextFile(paths.Scene(s), FormatScene(c.scenes[s], s)) && ok;
  }
  for (int s = 0; s < bj::disk::kPictureSets; ++s) {
    ok = WriteDoubledSheet(paths.PictureSet(s), c.pictureSets[s]) && ok;
  }
  ok = WriteContactSheets(*image, c, (paths.root / "sheets").string()) && ok;
  if (!ok) {
    PrintError({out, "cannot write all files there"});
    return 1;
  }
  return 0;
}

}  // namespace mkdisk
