// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disk_image_check.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/drive_geometry.h"

namespace bj::platform {

// The tests run from existence through kind and readability to size, and the first that fails
// gives the sentence, so each later test can rely on the earlier ones.
std::string DiskImageProblem(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error code passed in, the filesystem calls report failure through it instead of
  // throwing.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return "there is no file " + path;
  if (fs::is_directory(status)) return path + " is a folder, not a disk image file";
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return "cannot read " + path + " (check its permissions)";
  const std::uintmax_t size = fs::file_size(path, ec);
  // The match is exact, 40 * 8 * 512 = 163840 bytes; a longer file is refused as well as a shorter
  // one.
  if (ec || size != kImageBytes) {
    return path + " is " + (ec ? std::string("of unknown size") : std::to_string(size) + " bytes") +
           ", but a Bramblejoy disk image is " + std::to_string(kImageBytes) + " bytes";
  }
  return {};
}

}  // namespace bj::platform
