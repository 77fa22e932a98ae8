// SPDX-License-Identifier: GPL-3.0-or-later
// The drive the data disk goes in: single-sided, 40 tracks of 8 sectors of
// 512 bytes, read on head 0; an image of it holds the sectors track by
// track.
#pragma once

#include <cstddef>

namespace bj::platform {

inline constexpr int kTracks = 40;
inline constexpr int kSectorsPerTrack = 8;
inline constexpr int kSectorBytes = 512;
inline constexpr int kTrackBytes = kSectorsPerTrack * kSectorBytes;
inline constexpr std::size_t kImageBytes = std::size_t{kTracks} * kTrackBytes;

// Byte offset of sector s (1..8) of track t in the image.
constexpr std::size_t ImageOffset(int track, int sector) {
  return static_cast<std::size_t>(kSectorsPerTrack * track + sector - 1) * kSectorBytes;
}

// Whether a read of `count` sectors from (head, track, sector) stays on
// one track of the disk.
constexpr bool SectorsOnDisk(int head, int track, int sector, int count) {
  return head == 0 && track >= 0 && track < kTracks && sector >= 1 && count >= 1 &&
         sector + count - 1 <= kSectorsPerTrack;
}

}  // namespace bj::platform
