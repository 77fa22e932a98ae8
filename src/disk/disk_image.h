// SPDX-License-Identifier: GPL-3.0-or-later
// The data disk as one image in memory: where each area starts, the
// picture sets the lessons load, the picture directory's entries, and the
// packing of coded picture sets onto the picture tracks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "disk/layout.h"

namespace bj::disk {

inline constexpr std::size_t kSetAAt = ImageOffset(kGlyphTrack, 1);
inline constexpr std::size_t kSetBAt = ImageOffset(kGlyphTrack, 5);
inline constexpr std::size_t kBigFontAt = ImageOffset(kFontTrack, 1);
inline constexpr std::size_t kSetCAt = ImageOffset(kFontTrack, 5);
inline constexpr std::size_t kTitleAt = ImageOffset(kTitleTrackEven, 1);
inline constexpr std::size_t kDirectoryAt = ImageOffset(kDirectoryTrack, 1);
inline constexpr std::size_t kPicturesAt = ImageOffset(kPictureBaseTrack, 1);
// Tracks 14..32: 77,824 bytes for all coded pictures.
inline constexpr std::size_t kPictureAreaBytes =
    std::size_t{kPictureLastTrack - kPictureBaseTrack + 1} * kTrackBytes;

inline constexpr int kGlyphSetCells = 128;  // sets A and B, and the BigFont's glyphs
inline constexpr int kSetCCells = 32;
inline constexpr int kFirstSignCell = 112;  // set A cells 112..115 hold the four signs
inline constexpr int kSignCells = 4;
inline constexpr int kDirectoryBytes = 6 * 256;

// Scene s: the first or second half of sector s / 2 + 1 of the scene track.
constexpr std::size_t SceneAt(int scene) {
  return ImageOffset(kSceneTrack, scene / 2 + 1) + static_cast<std::size_t>(scene % 2) * 256;
}

// The picture sets: 29 lesson sets of six from picture 6k + 1, then the
// Letters set of seven from picture 175.
struct PictureSetShape {
  int first = 0;
  int count = 0;
};
inline constexpr int kLessonPictureSets = 29;
inline constexpr int kPictureSets = kLessonPictureSets + 1;
inline constexpr int kLettersFirstPicture = 175;
inline constexpr int kLettersPictures = 7;
inline constexpr int kLastPicture = kLettersFirstPicture + kLettersPictures - 1;  // 181
constexpr PictureSetShape PictureSetAt(int index) {
  if (index < kLessonPictureSets) return {6 * index + 1, 6};
  return {kLettersFirstPicture, kLettersPictures};
}

// One picture's six directory entries.
struct DirectoryEntry {
  uint8_t track = 0;  // relative to track 14
  uint8_t sector = 1;
  uint16_t offset = 0;  // from the start of that sector
  uint16_t size = 0;
};
using Directory = std::array<uint8_t, kDirectoryBytes>;
DirectoryEntry ReadDirectoryEntry(std::span<const uint8_t, kDirectoryBytes> directory, int picture);
void WriteDirectoryEntry(std::span<uint8_t, kDirectoryBytes> directory, int picture,
                         const DirectoryEntry& entry);

// Where one set ended up on the picture tracks.
struct PackedSet {
  std::size_t at = 0;     // first byte, counted from track 14 sector 1
  std::size_t bytes = 0;  // all members' coded bytes
  std::size_t limit = 0;  // most bytes the set may have from its start offset
  bool Fits() const { return bytes <= limit; }
};

// Coded pictures of every set, back to back from track 14 sector 1, and a
// directory with every member's own place and size. `sets` are given in
// set order (PictureSetAt); the area may come out longer than the picture
// tracks, which the caller checks.
struct PictureLayout {
  std::vector<uint8_t> area;
  Directory directory{};
  std::vector<PackedSet> sets;
};
PictureLayout PackPictureSets(const std::vector<std::vector<std::vector<uint8_t>>>& sets);

// A set as the program loads it: the sectors its first member's directory
// entry and the members' sizes call for (at most eight), and where each
// member begins in them; entry `count` is where the set's data end.
struct LoadedPictureSet {
  std::array<uint8_t, 4096> buffer{};
  std::array<uint16_t, 8> offsets{};
  int sectors_read = 0;
};
LoadedPictureSet LoadPictureSetFromImage(std::span<const uint8_t> image, PictureSetShape shape);

}  // namespace bj::disk
