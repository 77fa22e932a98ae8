// SPDX-License-Identifier: GPL-3.0-or-later
// The Match question: a model row of three figures and three answer rows,
// one of them equal to the model and each other one figure apart.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct Activities;

// Figure codes below this are objects of glyph set B; from it on they are
// character codes drawn as large letters.
inline constexpr uint8_t kFirstLetterFigure = 36;

// The figures questions are drawn from: 36 object numbers, then 50 letters.
extern const std::array<uint8_t, 86> MatchFigures;

// The part of MatchFigures that one DifficultyIndex draws from, and the
// mask of its draws.
struct MatchRange {
  uint8_t lower = 0;
  uint8_t upper = 0;  // exclusive
  uint8_t mask = 0;
};
extern const std::array<MatchRange, 30> MatchRanges;

// The cell of each figure slot: slot 3r + c is row r, column c; row 0 is
// the model row.
struct SlotCell {
  uint16_t column = 0;
  uint16_t row = 0;
};
extern const std::array<SlotCell, 12> SlotPositions;

// Fills FigureSlots and sets MatchAnswer for the current DifficultyIndex.
void MakeMatchQuestion(Activities& p);
// Wipes the four rows and draws the twelve figures on the current target.
void DrawFigures(Activities& p);
// DifficultyIndex + 1 beside the title, on the current target.
void ShowMatchNumber(Activities& p);

}  // namespace bj
