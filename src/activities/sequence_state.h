// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Sequence lesson. Its counted answers in a round are kept in
// PictureSetIndex.
#pragma once

#include <cstdint>

namespace bj {

struct SequenceState {
  uint8_t previous_set = 0;    // picture set of the last round
  uint8_t previous_start = 0;  // start of the last series
  uint16_t column = 5;         // column of the next character of the line
  uint8_t step = 1;
  uint8_t value = 0;  // the term being drawn; after the third, the answer
  uint8_t DifficultyIndex = 0;
  uint8_t RoundMistakeFlag = 0;
  uint8_t QuestionMistakeFlag = 0;
};

}  // namespace bj
