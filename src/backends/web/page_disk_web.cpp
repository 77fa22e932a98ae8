// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/page_disk.h"
#include "backends/web/web_names.h"

#include "backends/web/page_bridge.h"

namespace bj::web {
namespace {

// How often the wait for the page's load looks again.
constexpr double kLoadPollMs = 10;

}  // namespace

void PageDisk::Load() {
  keys_at_load_ = page::KeysTaken();
  page::StartDiskLoad(image_bytes_);
  while (page::DiskLoadPending()) page::Sleep(kLoadPollMs);
  disk_.image = page::TakeDiskImage();
  // The page refuses any other size; this keeps a short image from being
  // read past its end all the same.
  if (disk_.image.size() != image_bytes_) disk_.image.clear();
}

bool PageDisk::Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
                    uint8_t* buffer) {
  if (disk_.image.empty() && page::KeysTaken() != keys_at_load_) Load();
  return disk_.Read(drive, head, track, sector, count, buffer);
}

}  // namespace bj::web
