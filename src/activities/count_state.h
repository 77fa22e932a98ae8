// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Count lesson. Its right answers in a round are kept in
// PictureSetIndex, which Count does not use for pictures.
#pragma once

#include <cstdint>

namespace bj {

struct CountState {
  uint8_t previous_count = 0;  // never asked twice in a row, across rounds too
  uint8_t count = 0;           // the number asked, 1..29
  uint8_t base_column = 8;     // left column of the object block
  uint8_t object_kind = 0;     // 0..5, one per round
  uint8_t DifficultyIndex = 0;
  uint8_t RoundMistakeFlag = 0;
};

}  // namespace bj
