// SPDX-License-Identifier: GPL-3.0-or-later
// A data disk held in memory: the web edition's disk (the image fetched
// beside the page), and for tests and fuzzing one whose reads can be made
// to fail.
#pragma once

#include <cstring>
#include <vector>

#include "host/host_names.h"
#include "platform/drive_geometry.h"
#include "platform/pc.h"

namespace bj::host {

class MemoryDisk final : public SectorSource {
 public:
  MemoryDisk() : image(kImageBytes, 0) {}
  explicit MemoryDisk(std::vector<uint8_t> bytes) : image(std::move(bytes)) {}

  bool Read(uint8_t /*drive*/, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
            uint8_t* buffer) override {
    ++reads;
    if (failures_left > 0 && (fail_only_track < 0 || fail_only_track == track)) {
      --failures_left;
      return false;
    }
    if (!SectorsOnDisk(head, track, sector, count)) return false;
    const std::size_t at = ImageOffset(track, sector);
    const std::size_t bytes = std::size_t{count} * kSectorBytes;
    if (at + bytes > image.size()) return false;
    std::memcpy(buffer, image.data() + at, bytes);
    return true;
  }

  std::vector<uint8_t> image;
  int failures_left = 0;     // the next this many reads fail
  int fail_only_track = -1;  // when set, only reads of this track fail
  int reads = 0;             // attempts so far
};

}  // namespace bj::host
