// State of the Sequence lesson.
#pragma once

#include <cstdint>

namespace bj {

struct SequenceState {
  uint8_t previousSet = 0;
  uint8_t previousStart = 0;
  uint16_t column = 5;
  uint8_t step = 1;
  uint8_t value = 0;
  uint8_t DifficultyIndex = 0;
  uint8_t RoundMistakeFlag = 0;
  uint8_t QuestionMistakeFlag = 0;
  uint8_t twoDigit = 0;
  uint8_t tensTyped = 0;
};

}  // namespace bj
