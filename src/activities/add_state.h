// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Add lesson. The first addend is also the previous first
// addend and lives for the whole run of the program. The counted answers
// of a round are kept in PictureSetIndex.
#pragma once

#include <cstdint>

namespace bj {

struct AddState {
  uint8_t previous_theme = 0;
  uint8_t DifficultyIndex = 0;
  uint8_t RoundMistakeFlag = 0;
  uint8_t QuestionMistakeFlag = 0;
  uint8_t first_addend = 0;  // 1..9, never twice in a row
  uint8_t second_addend = 0;
  uint8_t sum = 0;
  uint8_t object_kind = 0;       // 0..5, one per question shown with objects
  int16_t walk_step = 1;         // column codes per walk step
  uint16_t walk_end = 23;        // the column code at which the walk stops
  uint16_t walk_previous = 10;   // the walking picture's previous place
  bool signs_exchanged = false;  // "Y" and "Z" draw the plus and equals signs
};

}  // namespace bj
