// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything lies on the data disk (the drive's geometry is the
// platform's, platform/drive_geometry.h). The program and the disk tool
// both read this one definition.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/drive_geometry.h"

namespace bj::disk {

using platform::ImageOffset;
using platform::kImageBytes;
using platform::kSectorBytes;
using platform::kSectorsPerTrack;
using platform::kTrackBytes;
using platform::kTracks;

inline constexpr uint8_t kPictureBaseTrack = 14;  // directory tracks count from here
inline constexpr uint8_t kPictureLastTrack = 32;
inline constexpr uint8_t kTitleTrackEven = 33;  // first half of the title picture
inline constexpr uint8_t kTitleTrackOdd = 34;   // second half
inline constexpr uint8_t kDirectoryTrack = 35;  // sectors 1-3
inline constexpr uint8_t kDirectorySectors = 3;
inline constexpr uint8_t kSceneTrack = 36;  // scene s in sector s / 2 + 1
inline constexpr uint8_t kFontTrack = 37;   // BigFont sectors 1-4, set C sector 5
inline constexpr uint8_t kGlyphTrack = 38;  // set A sectors 1-4, set B sectors 5-8

inline constexpr int kSceneCount = 16;
inline constexpr int kSceneCodedBytes = 256;
inline constexpr int kTitleBytes = 2 * kTrackBytes;  // both title tracks
inline constexpr int kTitleUsedBytes = 6400;
inline constexpr int kPictureSetLimit = 4096;   // start offset + sizes stay below this
inline constexpr int kPictureFrameBytes = 880;  // 11 byte-pair columns of 80 lines

// The six tables of the picture directory, 256 entries each.
enum DirectoryTable : int {
  kDirTrack = 0,   // track of the first byte, minus 14
  kDirSector = 1,  // sector 1..8 of the first byte
  kDirOffsetLow = 2,
  kDirOffsetHigh = 3,
  kDirSizeLow = 4,
  kDirSizeHigh = 5,
};

}  // namespace bj::disk
