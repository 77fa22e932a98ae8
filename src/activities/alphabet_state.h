// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Alphabet lesson.
#pragma once

#include <cstdint>

namespace bj {

struct AlphabetState {
  uint8_t DifficultyIndex = 0;
  uint8_t previous_set = 0;
  uint8_t previous_first_letter = 0;
  uint8_t letter = 0;
  uint8_t position = 0;
  uint8_t RoundMistakeFlag = 0;
  uint8_t QuestionMistakeFlag = 0;
  uint16_t column = 0;
  uint8_t expected_key = 'A';
  uint8_t gap = 0;
};

}  // namespace bj
