// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/disk_image_file.h"
#include "host/host_names.h"

#include <filesystem>
#include <vector>

#include "platform/drive_geometry.h"
#include "support/input_file.h"
#include "support/program_folder.h"
#include "support/sha256.h"

// The installed data folder, relative to the program's own folder (set by
// the build from its install layout).
#ifndef BRAMBLEJOY_DATA_FROM_BIN
#define BRAMBLEJOY_DATA_FROM_BIN "../share/bramblejoy"
#endif

namespace bj::host {

bool DiskImageFile::Read(uint8_t /*drive*/, uint8_t head, uint8_t track, uint8_t sector,
                         uint8_t count, uint8_t* buffer) {
  if (!SectorsOnDisk(head, track, sector, count)) return false;
  const InputFile file(path_);
  return file.ReadAt(ImageOffset(track, sector), buffer, std::size_t{count} * kSectorBytes);
}

std::string FindDiskImage(const char* argv0) {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  std::error_code ec;
  if (const fs::path dir = ProgramFolder(argv0); !dir.empty()) {
    candidates.push_back(dir / kDiskImageName);
    candidates.push_back((dir / BRAMBLEJOY_DATA_FROM_BIN / kDiskImageName).lexically_normal());
  }
  for (const fs::path& c : candidates) {
    if (fs::is_regular_file(c, ec)) return c.string();
  }
  // None there: the path the insert-disk prompt waits for.
  return candidates.empty() ? std::string(kDiskImageName) : candidates.front().string();
}

std::string DiskImageSha256(const std::string& path) {
  // Far beyond any disk image: a file this large is not hashed.
  constexpr uint64_t kLargest = 64u << 20;
  const InputFile file(path);
  if (!file.ok() || file.size() > kLargest) return "";
  const std::optional<std::string> bytes = file.ReadAll();
  if (!bytes) return "";
  return Sha256Hex({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
}

}  // namespace bj::host
