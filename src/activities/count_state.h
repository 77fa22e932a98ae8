// State of the Count lesson.
#pragma once

#include <cstdint>

namespace bj {

struct CountState {
  uint8_t previousCount = 0;
  uint8_t count = 0;
  uint8_t baseColumn = 8;
  uint8_t objectKind = 0;
  uint8_t DifficultyIndex = 0;
  uint8_t RoundMistakeFlag = 0;
  uint8_t twoDigit = 0;
  uint8_t tensTyped = 0;
};

}  // namespace bj
