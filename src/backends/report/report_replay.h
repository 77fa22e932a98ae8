// SPDX-License-Identifier: GPL-3.0-or-later
// One recording from a diary, read through the key script reader and
// replayed by the headless runner to the moment its session ended, with
// the events the report counts kept at their machine times. A recording
// that cannot be replayed exactly (another version, another disk, a
// damaged file, one too long to replay) gives its reason instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backends/report/report_figures.h"
#include "platform/machine_clock.h"

namespace bj::report {

// Sessions longer than this are refused rather than replayed for minutes.
inline constexpr double kLongestSessionSeconds = 8 * 3600;
inline constexpr uint64_t kLargestRecordingBytes = 16 << 20;

// What replays must match: this program and its disk.
struct ReplayBase {
  std::string version;
  std::vector<uint8_t> disk_image;  // empty: no disk
  std::string disk_sha256;          // empty: no disk
};

// The base for this program's version and the disk image `image`.
ReplayBase BaseFor(std::string version, std::vector<uint8_t> image);

struct Replayed {
  std::vector<TimedEvent> events;  // those the report counts
  platform::Cycles end = 0;        // when the session ended
  std::string reason;              // why it cannot be replayed; empty when it was
};

// Replays the recording `text`.
Replayed ReplayRecording(const std::string& text, const ReplayBase& base);

}  // namespace bj::report
