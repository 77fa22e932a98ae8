// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/break_picture.h"
#include "host/host_names.h"

#include <string_view>

#include "platform/palette.h"

namespace bj::host {
namespace {

uint8_t HexDigit(char c) {
  // Takes lower-case digits: '7' gives 7, 'b' gives 'b' - 'a' + 10 = 11.
  return static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10);
}

}  // namespace

std::array<uint8_t, kVideoBytes> BreakPicture() {
  static_assert(std::size(kBreakPictureRows) == kScreenHeight);
  std::array<uint8_t, kVideoBytes> video{};
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::string_view row = kBreakPictureRows[y];
    // A row shorter than the line leaves its remaining bytes 0, and an odd last digit is not read.
    for (std::size_t i = 0; i < kLineBytes && 2 * i + 1 < row.size(); ++i) {
      // The first digit of a pair is the high half: "1b" becomes 0x1b.
      video[LineOffset(y) + i] =
          static_cast<uint8_t>(HexDigit(row[2 * i]) << 4 | HexDigit(row[2 * i + 1]));
    }
  }
  return video;
}

}  // namespace bj::host
