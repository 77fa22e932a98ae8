// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/disk_changes.h"
#include "host/host_names.h"

namespace bj::host {

bool WatchedDisk::Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
                       uint8_t* buffer) {
  const bool read = disk_.Read(drive, head, track, sector, count, buffer);
  // Until Watch has set both pointers, present_ keeps its value, so a change is still reported by
  // the first watched read that differs from it.
  if (observer_ && pc_ && read != present_) {
    present_ = read;
    observer_->DiskChanged({pc_->Now(), read ? sha256_() : std::string()});
  }
  return read;
}

bool ScheduledDisk::Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
                         uint8_t* buffer) {
  if (pc_) {
    // Takes in every change due by now, and the last one decides: with a disk at 100 and none at
    // 250, a read at 300 fails.
    while (next_ < changes_.size() && changes_[next_].at <= pc_->Now()) {
      present_ = !changes_[next_++].sha256.empty();
    }
  }
  // While no disk is in, disk_ is not asked at all.
  return present_ && disk_.Read(drive, head, track, sector, count, buffer);
}

}  // namespace bj::host
