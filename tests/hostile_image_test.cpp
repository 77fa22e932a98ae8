// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged or hostile data disks: the program may draw garbage from them,
// but it must stay inside its buffers and keep running. Each image runs
// from start-up through the menu and into the demonstration, which loads
// and draws picture sets in every lesson.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "disk/disk_image.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

std::vector<uint8_t> RandomBytes(std::size_t n, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(n);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

// The built image with random pictures and a directory whose places are
// real sectors but whose offsets and sizes are anything at all.
std::vector<uint8_t> RandomPictures() {
  std::vector<uint8_t> image = testing::BuiltImage();
  const std::vector<uint8_t> noise = RandomBytes(disk::kPictureAreaBytes, 7);
  std::copy(noise.begin(), noise.end(), image.begin() + disk::kPicturesAt);
  for (int n = 0; n < 256; ++n) {
    image[disk::kDirectoryAt + 256 * disk::kDirTrack + n] = noise[n] % 19;
    image[disk::kDirectoryAt + 256 * disk::kDirSector + n] =
        static_cast<uint8_t>(1 + noise[n + 256] % 8);
  }
  std::copy(noise.begin() + 512, noise.begin() + disk::kDirectoryBytes,
            image.begin() + disk::kDirectoryAt + 512);
  return image;
}

// Every scene sector full of long runs of cell numbers that reach past
// set A, and every bank random.
std::vector<uint8_t> RandomScenesAndBanks() {
  std::vector<uint8_t> image = testing::BuiltImage();
  const std::vector<uint8_t> noise = RandomBytes(4 * disk::kTrackBytes, 11);
  std::copy(noise.begin(), noise.end(),
            image.begin() + disk::ImageOffset(disk::kDirectoryTrack, 1));
  return image;
}

TEST(HostileImage, ProgramKeepsRunningOnGarbage) {
  std::vector<uint8_t> truncated = testing::BuiltImage();
  truncated.resize(100 * 1024);
  const struct {
    const char* name;
    std::vector<uint8_t> image;
  } cases[] = {
      {"random bytes", RandomBytes(disk::kImageBytes, 1)},
      {"all 0xFF", std::vector<uint8_t>(disk::kImageBytes, 0xFF)},
      {"truncated to 100 KB: the prompt for ever", truncated},
      {"random pictures and directory offsets", RandomPictures()},
      {"random directory, scenes and banks", RandomScenesAndBanks()},
  };
  // Start-up takes about 10 s and the menu 100 s more until the
  // demonstration starts; it has been through all eight activities by
  // 330 s.
  constexpr double kSeconds = 340;
  for (const auto& c : cases) {
    Machine m(c.image);
    m.RunProgramUntil(kSeconds);
    EXPECT_GE(platform::SecondsFromCycles(m.pc.Now()), kSeconds) << c.name;
  }
}

}  // namespace
}  // namespace bj
