// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/pictures.h"

#include <span>

#include "disk/layout.h"
#include "disk/picture_codec.h"
#include "disk/sector_reader.h"
#include "display/display_state.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/surface.h"
#include "platform/video_memory.h"

namespace bj {

// Loads a set of coded pictures into PictureBuffer and decodes one of them straight onto the
// current surface. PictureNumber and PictureCount must be set before LoadPictureSet, which fills
// PictureOffsets; DrawPicture then starts at the offset chosen by PictureSetIndex. FrameSink maps
// the decoded bytes to screen positions and ends the decoding once the last column is full.
// ClearPictureFrame sends a fixed stream through the same sink, so it needs no loaded set.
const std::array<int8_t, 24> PictureColumnTable = {
    -10, -8, -6, -4, -2, 0, 2, 4, 6, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38,
};

namespace {

constexpr std::array<uint8_t, 33> MakeRowTable() {
  std::array<uint8_t, 33> t{};
  for (int code = 0; code < 33; ++code) t[code] = static_cast<uint8_t>(8 * (code - 9));
  return t;
}

// The put step of the decoder: each output byte fills one line of one
// byte-pair column, columns left to right, lines top to bottom.
struct FrameSink {
  uint8_t* surface;
  uint8_t x;
  uint8_t y;
  uint8_t y0;
  uint8_t y1;
  uint8_t x1;
  bool hidden;
  bool done = false;

  void Put(uint8_t b) {
    if (!hidden) {
      const std::size_t at = platform::LineOffset(y) + 2u * x;
      PutByte(surface, at, NibbleExpansionTable[b >> 4]);
      PutByte(surface, at + 1, NibbleExpansionTable[b & 15]);
    }
    ++y;
    // This tests for equality because y wraps as a byte: row code 8 starts at 248, passes 255 to 0
    // and ends its column at y1 = 72.
    if (y == y1) {
      y = y0;
      ++x;
      // Hidden bytes still move x and y, so a clipped picture keeps its shape. Column code 4
      // starts at -2, held as 254: its first four columns are skipped and the other seven are
      // drawn from x = 2.
      if (x == 38) {
        hidden = true;
      } else if (x == 2) {
        hidden = false;
      }
      if (x == x1) done = true;
    }
  }
  bool Done() const { return done; }
};

FrameSink MakeSink(Display& p) {
  const DisplayState& d = p.display;
  const uint8_t columnCode = d.PictureColumnCode & 0xFF;
  const uint8_t rowCode = d.PictureRowCode & 0xFF;
  FrameSink sink{};
  sink.surface = d.surface;
  sink.y0 = PictureRowTable[rowCode % PictureRowTable.size()];
  sink.y = sink.y0;
  sink.y1 = static_cast<uint8_t>(sink.y0 + 80);
  sink.x = static_cast<uint8_t>(PictureColumnTable[columnCode % PictureColumnTable.size()]);
  sink.x1 = static_cast<uint8_t>(sink.x + 11);
  sink.hidden = columnCode < 6;
  return sink;
}

// Each group of three is two literals and a count: three runs of 2 + 255 bytes, then one of 2 +
// 112, enough to fill the 880-byte frame with colour 3.
constexpr std::array<uint8_t, 12> kClearFrameStream = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x70,
};

}  // namespace

const std::array<uint8_t, 33> PictureRowTable = MakeRowTable();

void SetPicturePlace(Display& p, uint16_t column_code, uint16_t row_code) {
  p.display.PictureColumnCode = column_code;
  p.display.PictureRowCode = row_code;
}

void LoadPictureSet(Display& p) {
  DisplayState& d = p.display;
  const auto dir = [&](int table, int picture) {
    return d.PictureDirectory[256 * table + (picture & 0xFF)];
  };
  const int first = d.PictureNumber & 0xFF;
  uint16_t o = static_cast<uint16_t>(dir(disk::kDirOffsetLow, first) +
                                     256 * dir(disk::kDirOffsetHigh, first));
  d.PictureOffsets[0] = o;
  // The entry after the last picture holds the end of the set, so eight entries serve at most
  // seven pictures.
  const int n = d.PictureCount > 7 ? 7 : d.PictureCount;
  for (int i = 1; i <= n; ++i) {
    const int member = first + i - 1;
    // Each start is the previous start plus the previous size: a first offset of 100 with sizes
    // 300 and 250 gives 100, 400 and 650.
    o = static_cast<uint16_t>(o + dir(disk::kDirSizeLow, member) +
                              256 * dir(disk::kDirSizeHigh, member));
    d.PictureOffsets[i] = o;
  }

  p.request.buffer = d.PictureBuffer.data();
  p.request.track = static_cast<uint8_t>(dir(disk::kDirTrack, first) + disk::kPictureBaseTrack);
  p.request.sector = dir(disk::kDirSector, first);
  p.request.count = 1;
  int16_t remaining = static_cast<int16_t>(o);
  std::size_t filled = 0;
  // The buffer holds eight sectors; a directory that asks for more (which
  // good data never does) reads no further.
  do {
    ReadSectors(p);
    filled += disk::kSectorBytes;
    p.request.buffer += disk::kSectorBytes;
    // Sectors are read one at a time so that a set can run on from sector 8 to sector 1 of the
    // next track.
    if (++p.request.sector == 9) {
      p.request.sector = 1;
      ++p.request.track;
    }
    // An end offset of 650 leaves 138 after one sector and drops below zero after the second, so
    // two are read. An end of exactly 512 also reads two.
    remaining = static_cast<int16_t>(remaining - disk::kSectorBytes);
  } while (remaining >= 0 && filled < d.PictureBuffer.size());
}

void DrawPicture(Display& p) {
  DisplayState& d = p.display;
  const std::size_t start = d.PictureOffsets[d.PictureSetIndex & 7];
  std::span<const uint8_t> data;
  // A start beyond the buffer would be invalid for subspan; data then stays empty and the decoder
  // draws nothing.
  if (start < d.PictureBuffer.size()) data = std::span(d.PictureBuffer).subspan(start);
  FrameSink sink = MakeSink(p);
  disk::DecodePictureStream(data, sink);
  NoteDrawn(p);
  p.pc.Spend(platform::kPictureDrawCost);
}

void ClearPictureFrame(Display& p) {
  FrameSink sink = MakeSink(p);
  disk::DecodePictureStream(std::span<const uint8_t>(kClearFrameStream), sink);
  NoteDrawn(p);
  p.pc.Spend(platform::kPictureDrawCost);
}

}  // namespace bj
