// State of the Add lesson. The first addend is also the previous first
// addend and lives for the whole run of the program.
#pragma once

#include <cstdint>

namespace bj {

struct AddState {
  uint8_t previousTheme = 0;
  uint8_t DifficultyIndex = 0;
  uint8_t RoundMistakeFlag = 0;
  uint8_t QuestionMistakeFlag = 0;
  uint8_t twoDigit = 0;
  uint8_t tensTyped = 0;
  uint8_t firstAddend = 0;
  uint8_t secondAddend = 0;
  uint8_t sum = 0;
  uint8_t objectKind = 0;
  int16_t walkStep = 1;
  uint16_t walkEnd = 23;
  uint16_t walkPrevious = 10;
  bool signsExchanged = false;
};

}  // namespace bj
