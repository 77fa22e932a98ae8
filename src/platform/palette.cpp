// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/palette.h"

#include "platform/video_memory.h"

namespace bj::platform {

// Unpacks display memory that holds four 2-bit pixels per byte, the leftmost in the top bits:
// either the whole screen, finding each line through LineOffset, or one line straight into 32-bit
// colours.
void DecodeScreen(const uint8_t* video, IndexedScreen& out) {
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* line = video + LineOffset(y);
    uint8_t* row = out.data() + y * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x) {
      // Pixel 5 is in byte 1, shifted right by 4.
      row[x] = (line[x / 4] >> (6 - 2 * (x % 4))) & 3;
    }
  }
}

void DecodeLine(const uint8_t* line, const std::array<uint32_t, 4>& colours, uint32_t* out) {
  for (std::size_t i = 0; i < kLineBytes; ++i) {
    const uint8_t b = line[i];
    out[0] = colours[b >> 6];
    out[1] = colours[(b >> 4) & 3];
    out[2] = colours[(b >> 2) & 3];
    out[3] = colours[b & 3];
    out += 4;
  }
}

}  // namespace bj::platform
