// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/match_question.h"

#include "activities/activities_state.h"
#include "activities/lesson.h"
#include "activities/match_state.h"
#include "display/glyphs.h"

namespace bj {

const std::array<uint8_t, 86> MatchFigures = {
    // Objects.
    0, 8, 16, 2, 10, 18, 5, 13, 21, 7, 15, 23, 8, 10, 13, 15, 3, 11, 10, 0, 1, 9, 2, 17, 25, 3, 11,
    16, 27, 4, 12, 20, 28, 14, 22, 30,
    // Capitals, then small letters.
    'C', 'D', 'G', 'O', 'Q', 'M', 'N', 'U', 'V', 'W', 'B', 'E', 'F', 'P', 'R', 'K', 'S', 'T', 'X',
    'Z', 'A', 'H', 'J', 'L', 'Y', 'a', 'c', 'e', 'o', 'r', 'b', 'd', 'f', 'h', 'k', 'g', 'j', 'p',
    'q', 'y', 'i', 'l', 's', 't', 'z', 'm', 'n', 'u', 'v', 'w'};

const std::array<MatchRange, 30> MatchRanges = {{
    {0, 3, 3},     {3, 6, 7},     {6, 9, 15},    {0, 6, 7},     {6, 12, 15},   {0, 12, 15},
    {12, 16, 15},  {12, 19, 31},  {19, 22, 31},  {22, 25, 31},  {19, 25, 31},  {25, 29, 31},
    {29, 33, 63},  {25, 33, 63},  {33, 36, 63},  {25, 36, 63},  {36, 61, 63},  {36, 41, 63},
    {41, 46, 63},  {46, 51, 63},  {51, 56, 63},  {56, 61, 63},  {61, 86, 127}, {61, 66, 127},
    {66, 71, 127}, {71, 76, 127}, {76, 81, 127}, {81, 86, 127}, {36, 86, 127}, {0, 86, 127},
}};

const std::array<SlotCell, 12> SlotPositions = {{
    {2, 6},
    {5, 6},
    {8, 6},
    {10, 13},
    {13, 13},
    {16, 13},
    {10, 16},
    {13, 16},
    {16, 16},
    {10, 19},
    {13, 19},
    {16, 19},
}};

namespace {

constexpr uint8_t kRowWidth = 3;
constexpr std::string_view kRowBlank = "        ";

// The model row: each column a new figure, never the one that stood in
// that column in the previous question; all four rows start as copies.
void MakeModelRow(Activities& p, const MatchRange& range) {
  MatchState& m = p.match;
  for (int c = kRowWidth - 1; c >= 0; --c) {
    const uint8_t before = m.FigureSlots[c];
    const uint8_t r = ChooseRandom(p, RandomOp::kAdvance, range.mask, [&](uint8_t v) {
      return v >= range.lower && v < range.upper && MatchFigures[v] != before;
    });
    for (int row = 0; row < 4; ++row) m.FigureSlots[kRowWidth * row + c] = MatchFigures[r];
  }
}

// 0, 1 or 2: a two-bit draw, taken again while it is 3.
uint8_t ChooseOneOfThree(Activities& p) {
  return ChooseRandom(p, RandomOp::kAdvance, 3, [](uint8_t v) { return v != 3; });
}

// A draw at or above the lower bound; one below the upper bound gives the
// new ChangedFigure, one at or above it leaves ChangedFigure as it was.
void DrawChangedFigure(Activities& p, const MatchRange& range) {
  const uint8_t r =
      ChooseRandom(p, RandomOp::kAdvance, range.mask, [&](uint8_t v) { return v >= range.lower; });
  if (r < range.upper) p.match.ChangedFigure = MatchFigures[r];
}

}  // namespace

void MakeMatchQuestion(Activities& p) {
  MatchState& m = p.match;
  const MatchRange& range = MatchRanges[m.DifficultyIndex % MatchRanges.size()];
  MakeModelRow(p, range);
  m.MatchAnswer = ChooseOneOfThree(p);
  for (int j = 2; j >= 0; --j) {
    const uint8_t c = ChooseOneOfThree(p);
    m.ChangedColumn = c;
    const int slot = kRowWidth * (j + 1) + c;
    for (;;) {
      DrawChangedFigure(p, range);
      if (j == m.MatchAnswer) break;  // stays equal to the model
      if (m.ChangedFigure == m.FigureSlots[slot]) continue;
      m.FigureSlots[slot] = m.ChangedFigure;
      break;
    }
  }
}

void DrawFigures(Activities& p) {
  for (const int slot : {9, 6, 3, 0}) {
    SetCell(p, SlotPositions[slot].column, SlotPositions[slot].row);
    DrawText(p, kRowBlank);
  }
  for (int slot = 11; slot >= 0; --slot) {
    SetCell(p, SlotPositions[slot].column, SlotPositions[slot].row);
    const uint8_t figure = p.match.FigureSlots[slot];
    if (figure < kFirstLetterFigure) {
      DrawObject(p, figure);
    } else {
      DrawBigChar(p, figure);
    }
  }
}

void ShowMatchNumber(Activities& p) {
  ToTwoDigits(p, static_cast<uint8_t>(p.match.DifficultyIndex + 1));
  const DigitPair digits = p.lesson.digits;
  if (digits.tens != '0') {
    SetCell(p, 15, 3);
    DrawBigChar(p, digits.tens);
  }
  SetCell(p, 16, 3);
  DrawBigChar(p, digits.units);
}

}  // namespace bj
