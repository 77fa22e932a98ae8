// SPDX-License-Identifier: GPL-3.0-or-later
// The data disk the build makes from assets/: every area is where the
// program reads it and holds data the program can use whole.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "disk/disk_image.h"
#include "disk/picture_codec.h"
#include "disk/scene_codec.h"
#include "display/loaders.h"
#include "display/pictures.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

// Checks the built disk image with the shapes and decoders the program itself uses. The picture
// test goes through the loaders on a Machine and looks at what lands in the program's buffers,
// while the scene test decodes straight from the image bytes. Directory entries tie disk and
// memory together: the track, sector, offset and size in each must agree with the offsets of the
// loaded set.
TEST(BuiltDisk, HasTheSizeOfTheDisk) {
  EXPECT_EQ(testing::BuiltImage().size(), disk::kImageBytes);
}

TEST(BuiltDisk, EveryPictureFillsItsFrameExactlyAndEverySetFitsItsBuffer) {
  Machine m;
  Program& p = *m.program;
  // `directory` is a view of the program's own buffer, so its entries mean something only once
  // this load has filled it.
  LoadPictureDirectory(p);
  const std::span<const uint8_t, disk::kDirectoryBytes> directory(p.display.PictureDirectory);
  for (int s = 0; s < disk::kPictureSets; ++s) {
    const disk::PictureSetShape shape = disk::PictureSetAt(s);
    const disk::DirectoryEntry first = disk::ReadDirectoryEntry(directory, shape.first);
    p.display.PictureNumber = static_cast<uint16_t>(shape.first);
    p.display.PictureCount = static_cast<uint8_t>(shape.count);
    LoadPictureSet(p);
    // The offset after the last picture's is the end of the loaded set.
    const int end = p.display.PictureOffsets[shape.count];
    EXPECT_LT(end, 4096) << "set " << s << ": start offset + sizes";
    // The set lies on tracks 14..32.
    const std::size_t from = disk::ImageOffset(first.track + 14, first.sector);
    EXPECT_GE(first.sector, 1) << "set " << s;
    EXPECT_LE(first.sector, 8) << "set " << s;
    EXPECT_LE(from + end, disk::kPicturesAt + disk::kPictureAreaBytes) << "set " << s;

    for (int i = 0; i < shape.count; ++i) {
      const int picture = shape.first + i;
      const disk::DirectoryEntry own = disk::ReadDirectoryEntry(directory, picture);
      const std::size_t start = p.display.PictureOffsets[i];
      ASSERT_LT(start, 4096u) << "picture " << picture;
      // The bytes run on to the buffer's end, so the decoder alone finds where the picture stops
      // and `used` can be held against the directory's size.
      const auto decoded = disk::DecodePictureBytes(
          std::span<const uint8_t>(p.display.PictureBuffer).subspan(start));
      ASSERT_TRUE(decoded.has_value()) << "picture " << picture;
      EXPECT_EQ(decoded->spill, 0u) << "picture " << picture;
      EXPECT_EQ(decoded->used, own.size) << "picture " << picture;
      // Every member's own entry names where it lies.
      EXPECT_EQ(disk::ImageOffset(own.track + 14, own.sector) + own.offset, from + start)
          << "picture " << picture;
    }
  }
}

TEST(BuiltDisk, EverySceneGivesItsCellsWithinItsHalfSector) {
  const std::vector<uint8_t> image = testing::BuiltImage();
  for (int s = 0; s < disk::kSceneCount; ++s) {
    std::array<uint8_t, 480> map{};
    // The decoder is given 256 bytes and no more, so a scene cannot borrow from the next half
    // sector.
    const auto decoded = disk::DecodeSceneCounted(
        std::span<const uint8_t>(image).subspan(disk::SceneAt(s), 256), map);
    EXPECT_EQ(decoded.cells, 480) << "scene " << s;
    EXPECT_LE(decoded.used, 256u) << "scene " << s;
  }
}

}  // namespace
}  // namespace bj
