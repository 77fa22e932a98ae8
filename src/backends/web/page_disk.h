// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's drive: the disk image the page loaded, held in memory.
// While there is none, a read after a new key (Space at the insert-disk
// prompt) has the page load it again, so a disk put in place on the
// server, or a network that came back, is found; reads with no new key
// in between fail at once, as an empty drive does.
#pragma once

#include <cstddef>
#include <vector>

#include "backends/web/web_names.h"
#include "host/memory_disk.h"
#include "platform/pc.h"

namespace bj::web {

class PageDisk final : public SectorSource {
 public:
  explicit PageDisk(std::size_t image_bytes)
      : image_bytes_(image_bytes), disk_(std::vector<uint8_t>{}) {}

  // Loads the image and waits for it (the browser keeps its turns).
  void Load();
  bool Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
            uint8_t* buffer) override;
  // The image as loaded; empty while there is none.
  const std::vector<uint8_t>& image() const { return disk_.image; }

 private:
  std::size_t image_bytes_;
  MemoryDisk disk_;
  unsigned keys_at_load_ = 0;
};

}  // namespace bj::web
