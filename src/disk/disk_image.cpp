// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/disk_image.h"

#include <algorithm>

namespace bj::disk {

DirectoryEntry ReadDirectoryEntry(std::span<const uint8_t, kDirectoryBytes> directory,
                                  int picture) {
  // The directory is six tables of 256 bytes, with one byte for each picture in every table:
  // picture 5 in table 2 is byte 517. The mask keeps the index inside its table, so picture 257
  // reads the entry of picture 1.
  const auto table = [&](int t) { return directory[256 * t + (picture & 0xFF)]; };
  DirectoryEntry e;
  e.track = table(kDirTrack);
  e.sector = table(kDirSector);
  // The shift binds tighter than the OR: low 0x34 and high 0x12 give 0x1234.
  e.offset = static_cast<uint16_t>(table(kDirOffsetLow) | table(kDirOffsetHigh) << 8);
  e.size = static_cast<uint16_t>(table(kDirSizeLow) | table(kDirSizeHigh) << 8);
  return e;
}

void WriteDirectoryEntry(std::span<uint8_t, kDirectoryBytes> directory, int picture,
                         const DirectoryEntry& entry) {
  const auto table = [&](int t) -> uint8_t& { return directory[256 * t + (picture & 0xFF)]; };
  table(kDirTrack) = entry.track;
  table(kDirSector) = entry.sector;
  table(kDirOffsetLow) = static_cast<uint8_t>(entry.offset & 0xFF);
  table(kDirOffsetHigh) = static_cast<uint8_t>(entry.offset >> 8);
  table(kDirSizeLow) = static_cast<uint8_t>(entry.size & 0xFF);
  table(kDirSizeHigh) = static_cast<uint8_t>(entry.size >> 8);
}

PictureLayout PackPictureSets(const std::vector<std::vector<std::vector<uint8_t>>>& sets) {
  PictureLayout layout;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const PictureSetShape shape = PictureSetAt(static_cast<int>(s));
    PackedSet packed;
    packed.at = layout.area.size();
    // A load begins at the start of a sector, so the bytes ahead of the set in its first sector
    // use up part of its room.
    packed.limit = kPictureSetLimit - 1 - packed.at % kSectorBytes;
    for (std::size_t m = 0; m < sets[s].size(); ++m) {
      const std::vector<uint8_t>& coded = sets[s][m];
      const std::size_t at = layout.area.size();
      DirectoryEntry e;
      e.track = static_cast<uint8_t>(at / kTrackBytes);
      // Sectors count from 1, tracks from 0. With 512-byte sectors, eight to a track, byte 5000 is
      // track 1, sector 2, offset 392.
      e.sector = static_cast<uint8_t>(at % kTrackBytes / kSectorBytes + 1);
      e.offset = static_cast<uint16_t>(at % kSectorBytes);
      e.size = static_cast<uint16_t>(coded.size());
      WriteDirectoryEntry(layout.directory, shape.first + static_cast<int>(m), e);
      layout.area.insert(layout.area.end(), coded.begin(), coded.end());
    }
    packed.bytes = layout.area.size() - packed.at;
    layout.sets.push_back(packed);
  }
  return layout;
}

LoadedPictureSet LoadPictureSetFromImage(std::span<const uint8_t> image, PictureSetShape shape) {
  LoadedPictureSet loaded;
  // An image too short to hold the directory gives an empty result with no sectors read.
  if (image.size() < kDirectoryAt + kDirectoryBytes) return loaded;
  const std::span<const uint8_t, kDirectoryBytes> directory(image.data() + kDirectoryAt,
                                                            kDirectoryBytes);
  const DirectoryEntry first = ReadDirectoryEntry(directory, shape.first);
  uint16_t o = first.offset;
  loaded.offsets[0] = o;
  for (int i = 1; i <= shape.count && i < 8; ++i) {
    // Only the first member's offset is taken from the directory; the others follow from the
    // sizes, so a set must lie back to back, as PackPictureSets lays it. Offset 392 with sizes 100
    // and 50 gives 392, 492 and 542, the last being the end.
    o = static_cast<uint16_t>(o + ReadDirectoryEntry(directory, shape.first + i - 1).size);
    loaded.offsets[i] = o;
  }
  // The sector walk: sectors follow one another in the image, the next
  // track's sector 1 right after sector 8.
  const int wanted = static_cast<int16_t>(o) < 0 ? 1 : o / kSectorBytes + 1;
  // An end of 1300 wants three 512-byte sectors; an end of exactly 1024 also wants three. An end
  // of 0x8000 or more is negative as a signed word and wants one. Eight sectors fill the buffer.
  loaded.sectors_read = std::min(wanted, 8);
  // Offsets and sector count are already set at this point; the buffer stays zero.
  if (first.sector < 1 || first.sector > kSectorsPerTrack) return loaded;
  const std::size_t from = ImageOffset(first.track + kPictureBaseTrack, first.sector);
  for (int i = 0; i < loaded.sectors_read; ++i) {
    const std::size_t at = from + static_cast<std::size_t>(i) * kSectorBytes;
    // Stops at the first sector that would run past the image, leaving the rest of the buffer zero
    // while sectors_read keeps the number wanted.
    if (at + kSectorBytes > image.size()) break;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(at), kSectorBytes,
                loaded.buffer.begin() + i * kSectorBytes);
  }
  return loaded;
}

}  // namespace bj::disk
