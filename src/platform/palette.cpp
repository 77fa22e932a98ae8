// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/palette.h"

#include "platform/video_memory.h"

namespace bj::platform {

void DecodeScreen(const uint8_t* video, IndexedScreen& out) {
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* line = video + LineOffset(y);
    uint8_t* row = out.data() + y * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x) {
      row[x] = (line[x / 4] >> (6 - 2 * (x % 4))) & 3;
    }
  }
}

void DecodeScreenArgb(const uint8_t* video, uint32_t* out) {
  static constexpr auto kArgb = [] {
    std::array<uint32_t, 4> t{};
    for (int i = 0; i < 4; ++i) {
      t[i] = 0xFF000000u | (uint32_t{kPalette[i].r} << 16) | (uint32_t{kPalette[i].g} << 8) |
             kPalette[i].b;
    }
    return t;
  }();
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* line = video + LineOffset(y);
    uint32_t* row = out + y * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x) row[x] = kArgb[(line[x / 4] >> (6 - 2 * (x % 4))) & 3];
  }
}

}  // namespace bj::platform
