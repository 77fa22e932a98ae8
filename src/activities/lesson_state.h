// SPDX-License-Identifier: GPL-3.0-or-later
// State shared by the lessons: the level the menu sets, the digits of the
// last ToTwoDigits and which lesson asked last.
#pragma once

#include <cstdint>

#include "services/launch_options.h"

namespace bj {

struct DigitPair {
  uint8_t tens = '0';
  uint8_t units = '0';
};

struct LessonShared {
  uint16_t LevelIndex = 0;  // where the lessons start, 0..2, shown as 1..3 by "9 Level"
  DigitPair digits;
  int asked_by = 0;            // the ActivityId of the question last asked, named in answer events
  PracticeOptions practice{};  // what the adults chose to practise
};

}  // namespace bj
