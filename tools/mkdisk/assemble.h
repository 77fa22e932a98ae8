// SPDX-License-Identifier: GPL-3.0-or-later
// Building the data disk image from the artwork sources.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "disk/disk_image.h"
#include "source_error.h"

namespace mkdisk {

// What went where, for the size table.
struct DiskReport {
  std::array<std::size_t, bj::disk::kSceneCount> sceneBytes{};
  std::vector<bj::disk::PackedSet> sets;
  std::vector<std::vector<std::size_t>> pictureBytes;  // each set's coded pictures
  std::size_t pictureAreaBytes = 0;
  std::vector<std::string> warnings;
};

struct Assembly {
  std::vector<uint8_t> image;  // 163,840 bytes; only to be written when errors is empty
  DiskReport report;
  SourceErrors errors;
};

Assembly AssembleDisk(const std::filesystem::path& assets);

// The coded pictures of every set, in set order; a set that cannot be read
// adds its error and leaves its entry empty.
std::vector<std::vector<std::vector<uint8_t>>> CodePictureSets(const class AssetPaths& paths,
                                                               SourceErrors& errors);
// Places the coded sets on the image with their directory, checking each
// set's limit and the end of the picture tracks.
void PlacePictureSets(const std::vector<std::vector<std::vector<uint8_t>>>& coded,
                      const AssetPaths& paths, Assembly& assembly);

}  // namespace mkdisk
