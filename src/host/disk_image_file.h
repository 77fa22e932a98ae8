// SPDX-License-Identifier: GPL-3.0-or-later
// The data disk as a raw image file: 40 tracks of 8 sectors of 512 bytes.
// The file is opened afresh for every read, so an image copied into place
// while the insert-disk prompt shows is found at the next try.
#pragma once

#include <string>

#include "host/host_names.h"
#include "platform/pc.h"

namespace bj::host {

class DiskImageFile final : public SectorSource {
 public:
  explicit DiskImageFile(std::string path) : path_(std::move(path)) {}
  bool Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
            uint8_t* buffer) override;
  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

// Where the program looks for its image when none is named: beside the
// executable, then in the installed data folder found from the
// executable's folder (no absolute path is built in).
std::string FindDiskImage(const char* argv0);

// The SHA-256 of the image file at `path` in hex; empty when it cannot be
// read.
std::string DiskImageSha256(const std::string& path);

inline constexpr const char* kDiskImageName = "bramblejoy.img";

}  // namespace bj::host
