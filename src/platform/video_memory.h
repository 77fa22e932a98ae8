// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of display memory in graphics mode 4: 200 lines of 80 bytes
// (four pixels to a byte, leftmost in bits 7-6), the even lines in the
// first bank of 8,192 bytes, the odd lines in the second. The off-screen
// pages of the program have the same layout.
#pragma once

#include <cstddef>

namespace bj::platform {

inline constexpr std::size_t kVideoBytes = 16384;
inline constexpr std::size_t kOddBankOffset = 8192;
inline constexpr std::size_t kLineBytes = 80;

// Where line y begins.
constexpr std::size_t LineOffset(int y) {
  return static_cast<std::size_t>(y % 2) * kOddBankOffset +
         static_cast<std::size_t>(y / 2) * kLineBytes;
}

}  // namespace bj::platform
