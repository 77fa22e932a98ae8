// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/alphabet_row.h"

#include "activities/activities_state.h"
#include "activities/alphabet_state.h"
#include "activities/lesson.h"
#include "display/glyphs.h"

namespace bj {

// Builds the question row from a table of shapes: as the index rises, rows shrink from four
// letters to two, and within each length the gap moves towards the first letter before it turns
// random. The results stay in AlphabetState for the code that awaits the answer. The bounds end
// every row at Y or earlier: the last four-letter row starts at 21, V.
const std::array<AlphabetRowShape, 15> AlphabetRowShapes = {{
    {4, 6, 22, 3},
    {4, 6, 22, 2},
    {4, 6, 22, 1},
    {4, 6, 22, 0},
    {4, 6, 22, 0x84},
    {4, 6, 22, 0x84},
    {3, 7, 23, 2},
    {3, 7, 23, 1},
    {3, 7, 23, 0},
    {3, 7, 23, 0x83},
    {3, 7, 23, 0x83},
    {2, 8, 24, 1},
    {2, 8, 24, 0},
    {2, 8, 24, 0x82},
    {2, 8, 24, 0x82},
}};

namespace {

uint8_t ChooseGap(Activities& p, uint8_t code) {
  if ((code & kRandomGap) == 0) return code;
  // For 0x83 this is 3, so the gap is 0, 1 or 2.
  const uint8_t places = code & 0x7F;
  return ChooseRandom(p, RandomOp::kNext, 3, [&](uint8_t v) { return v < places; });
}

}  // namespace

void MakeAlphabetRow(Activities& p) {
  AlphabetState& a = p.alphabet;
  const AlphabetRowShape& shape = AlphabetRowShapes[a.DifficultyIndex % AlphabetRowShapes.size()];
  a.column = shape.first_column;
  a.gap = ChooseGap(p, shape.gap_code);
  const uint8_t first =
      ChooseNew(p, RandomOp::kNext, 31, shape.first_letter_bound, a.previous_first_letter);
  a.QuestionMistakeFlag = 0;
  uint16_t gapColumn = a.column;
  for (a.position = 0; a.position < shape.letters; ++a.position) {
    a.letter = static_cast<uint8_t>(first + a.position);
    const uint8_t capital = static_cast<uint8_t>('A' + a.letter);
    SetCell(p, a.column, kAlphabetRow);
    if (a.position == a.gap) {
      a.expected_key = capital;
      gapColumn = a.column;
      DrawBigChar(p, '?');
    } else {
      DrawBigChar(p, capital);
    }
    a.column += 2;
  }
  // The loop has run column past the row; it returns to the "?" so that the typed letter can be
  // drawn over it.
  a.column = gapColumn;
}

}  // namespace bj
