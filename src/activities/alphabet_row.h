// SPDX-License-Identifier: GPL-3.0-or-later
// The Alphabet question: a row of consecutive capitals with one of them
// replaced by "?".
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct Activities;

// The shape of the row at one DifficultyIndex.
struct AlphabetRowShape {
  uint8_t letters = 0;             // letters in the row
  uint16_t first_column = 0;       // column of the first letter
  uint8_t first_letter_bound = 0;  // the first letter is below this (0 = A)
  // The place of the gap (0 = first letter), or with bit 7 set a random
  // place below (code AND 0x7F).
  uint8_t gap_code = 0;
};
extern const std::array<AlphabetRowShape, 15> AlphabetRowShapes;

inline constexpr uint16_t kAlphabetRow = 7;
inline constexpr uint8_t kRandomGap = 0x80;

// Chooses the gap and the first letter, then draws the row with "?" at the
// gap on the current target. Sets expectedKey, gap and column (the "?").
void MakeAlphabetRow(Activities& p);

}  // namespace bj
