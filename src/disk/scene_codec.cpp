// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/scene_codec.h"

#include <algorithm>

namespace bj::disk {

// Turns coded scene bytes into a map of 480 cells and back. Both decoding entry points share
// DecodeSceneCounted, which stops at a full map or at the end of the data, whichever comes first.
std::size_t DecodeScene(std::span<const uint8_t> coded, std::span<uint8_t, kSceneCells> map) {
  return DecodeSceneCounted(coded, map).used;
}

SceneDecoding DecodeSceneCounted(std::span<const uint8_t> coded,
                                 std::span<uint8_t, kSceneCells> map) {
  std::fill(map.begin(), map.end(), 0);
  std::size_t s = 0;
  int m = 0;
  while (m < kSceneCells && s < coded.size()) {
    const uint8_t b = coded[s];
    if (b < 0x80) {
      map[m++] = b;
      s += 1;
      continue;
    }
    if (s + 1 >= coded.size()) break;  // a run without its cell byte
    const uint8_t c = coded[s + 1];
    // 0x83 gives four copies. A run that reaches past the last cell is cut there, but both its
    // bytes still count as used.
    for (int count = (b - 0x80) + 1; count > 0 && m < kSceneCells; --count) map[m++] = c;
    s += 2;
  }
  return {s, m};
}

std::vector<uint8_t> EncodeScene(std::span<const uint8_t, kSceneCells> map) {
  std::vector<uint8_t> out;
  int m = 0;
  while (m < kSceneCells) {
    const uint8_t c = map[m];
    int run = 1;
    while (m + run < kSceneCells && run < 128 && map[m + run] == c) ++run;
    if (run == 1 && c < 0x80) {
      out.push_back(c);
    } else {
      // A single cell of 0x80 or more would read as a run, so it is coded as a run of one: 0x90
      // becomes 0x80, 0x90.
      out.push_back(static_cast<uint8_t>(0x80 + run - 1));
      out.push_back(c);
    }
    m += run;
  }
  return out;
}

}  // namespace bj::disk
