// SPDX-License-Identifier: GPL-3.0-or-later
// State shared by the lessons: the digits of the last ToTwoDigits.
#pragma once

#include <cstdint>

namespace bj {

struct DigitPair {
  uint8_t tens = '0';
  uint8_t units = '0';
};

struct LessonShared {
  DigitPair digits;
};

}  // namespace bj
