// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/loaders.h"

#include "disk/layout.h"
#include "disk/sector_reader.h"
#include "display/display_state.h"

namespace bj {
namespace {

// Fills the glyph banks and the picture directory from fixed places on the disk. Load writes the
// shared request, and ReadSectors returns only after success, so there is no result to check; the
// buffer must have room for count sectors.
void Load(Disk& p, uint8_t* buffer, uint8_t track, uint8_t sector, uint8_t count) {
  SectorRequestDefaults(p);
  p.request.buffer = buffer;
  p.request.track = track;
  p.request.sector = sector;
  p.request.count = count;
  ReadSectors(p);
}

}  // namespace

void LoadGlyphSets(Display& p) {
  uint8_t* banks = p.display.banks.data();
  Load(p, banks + kSetAOffset, disk::kGlyphTrack, 1, 4);
  // Four sectors fill exactly one bank, so this load begins where the previous one ended.
  Load(p, banks + kSetBOffset, disk::kGlyphTrack, 5, 4);
  Load(p, banks + kBigFontOffset, disk::kFontTrack, 1, 4);
  Load(p, banks + kSetCOffset, disk::kFontTrack, 5, 1);
}

void LoadPictureDirectory(Display& p) {
  Load(p, p.display.PictureDirectory.data(), disk::kDirectoryTrack, 1, disk::kDirectorySectors);
}

}  // namespace bj
