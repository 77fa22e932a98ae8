// SPDX-License-Identifier: GPL-3.0-or-later
// The disk as a recording sees it: when it came (an image dropped on the
// window at the insert-disk prompt, or copied into place) and when it went,
// at the machine time of the read that first found it so, with the SHA-256
// of the image that came. A replay puts the disk in and takes it out at
// those same moments, so that a session that began at the prompt replays
// as it ran.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/host_names.h"
#include "platform/pc.h"

namespace bj::host {

// One change: from `at` on, reads find the image of `sha256`, or (empty)
// no disk.
struct DiskChange {
  Cycles at = 0;
  std::string sha256;
};

class DiskChangeObserver {
 public:
  virtual ~DiskChangeObserver() = default;
  virtual void DiskChanged(const DiskChange& change) = 0;
};

// Passes reads to `disk` and tells the observer, if one is set, whenever
// a read's outcome differs from the last (a read that works after one that
// failed: the disk came). `sha256` gives the image's hash at that moment.
class WatchedDisk final : public SectorSource {
 public:
  WatchedDisk(SectorSource& disk, std::function<std::string()> sha256, bool present)
      : disk_(disk), sha256_(std::move(sha256)), present_(present) {}
  // Both must outlive this.
  void Watch(const Pc& pc, DiskChangeObserver* observer) {
    pc_ = &pc;
    observer_ = observer;
  }
  // Another image took the disk's place without a failed read between (a
  // drop while a disk is in): the next read that works tells it.
  void Recheck() { present_ = false; }
  bool Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
            uint8_t* buffer) override;

 private:
  SectorSource& disk_;
  std::function<std::string()> sha256_;
  bool present_;
  const Pc* pc_ = nullptr;
  DiskChangeObserver* observer_ = nullptr;
};

// The replay's side: reads go to `disk` only while the changes say a disk
// is in (from the start when `present`); otherwise they fail as an empty
// drive's do. With no changes and `present`, every read goes through.
class ScheduledDisk final : public SectorSource {
 public:
  ScheduledDisk(SectorSource& disk, bool present, std::vector<DiskChange> changes)
      : disk_(disk), present_(present), changes_(std::move(changes)) {}
  // Must outlive this; needed only when there are changes.
  void Attach(const Pc& pc) { pc_ = &pc; }
  bool Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
            uint8_t* buffer) override;

 private:
  SectorSource& disk_;
  bool present_;
  std::vector<DiskChange> changes_;  // in time order
  std::size_t next_ = 0;
  const Pc* pc_ = nullptr;
};

}  // namespace bj::host
