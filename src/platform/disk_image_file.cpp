// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disk_image_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/drive_geometry.h"
#include "platform/sha256.h"

#ifndef BRAMBLEJOY_DATA_DIR
// Locates the disk image, reads sectors from it and hashes it. The read and the hash each open the
// file anew and close it on return, so no handle or position carries over between calls. The
// search only picks a path; whether it can be read shows when it is opened.
#define BRAMBLEJOY_DATA_DIR "/usr/local/share/bramblejoy"
#endif

namespace bj::platform {

bool DiskImageFile::Read(uint8_t /*drive*/, uint8_t head, uint8_t track, uint8_t sector,
                         uint8_t count, uint8_t* buffer) {
  // Must precede the offset: sector 0 of track 0 would otherwise give a position before the start
  // of the file.
  if (!SectorsOnDisk(head, track, sector, count)) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path_.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  // Track 2, sector 3 gives (8 * 2 + 3 - 1) * 512 = 9216.
  const auto offset = static_cast<long>(ImageOffset(track, sector));
  if (std::fseek(file.get(), offset, SEEK_SET) != 0) return false;
  const std::size_t bytes = std::size_t{count} * kSectorBytes;
  // A short read counts as failure, though buffer may already be partly overwritten; it must have
  // room for count * 512 bytes.
  return std::fread(buffer, 1, bytes, file.get()) == bytes;
}

std::string FindDiskImage(const char* argv0) {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Used only when the link cannot be read, as on a system without /proc.
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  if (!exe.empty()) {
    const fs::path dir = exe.parent_path();
    candidates.push_back(dir / kDiskImageName);
    // For a program in /usr/bin this is /usr/share/bramblejoy.
    candidates.push_back(dir.parent_path() / "share" / "bramblejoy" / kDiskImageName);
  }
  candidates.push_back(fs::path(BRAMBLEJOY_DATA_DIR) / kDiskImageName);
  for (const fs::path& c : candidates) {
    if (fs::is_regular_file(c, ec)) return c.string();
  }
  // With no image found, the first candidate still gives the caller a path to name in its message.
  // The list is never empty, since the data directory is added unconditionally.
  return candidates.front().string();
}

std::string DiskImageSha256(const std::string& path) {
  // Far beyond any disk image: a file this large is not hashed.
  constexpr std::size_t kLargest = 64u << 20;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return "";
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    // Tested before the append, so the vector never holds more than 64 MiB.
    if (bytes.size() + got > kLargest) return "";
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  // fread returns 0 both at the end and on an error; without this a partly read file would get a
  // hash.
  if (std::ferror(file.get())) return "";
  return Sha256Hex(bytes);
}

}  // namespace bj::platform
