// SPDX-License-Identifier: GPL-3.0-or-later
// The Sequence lesson: three terms of a series are shown and the child
// types the next one. Each counted answer adds a stage of the round's
// picture; the fifth completes it and the picture flashes.
#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/lesson.h"
#include "activities/sequence_lesson.h"
#include "activities/sequence_state.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "services/timing.h"
#include "sound/tunes.h"

namespace bj {
namespace {

constexpr int kSequenceScene = 13;
constexpr std::array<uint8_t, 3> kStartIndex = {0, 9, 19};
constexpr uint8_t kCap = 39;
constexpr uint16_t kLineRow = 6;
constexpr uint16_t kLineColumn = 5;
constexpr CellPlace kLevelPlace = {12, 20};
constexpr const char* kLineEraser = "            ";  // columns 5..16

constexpr RevealStyle kReveal = {
    .column_code = 12,
    .row_code = 18,
    .set_limit = 29,
    .update_page_zero = false,
    .flash_page = 1,
    .flash_pause_before = 0,
    .flashes = 4,
    .flash_pause = 1,
    .copy_back = true,
};

// The start is drawn with the mask and accepted below the bound; the step
// is drawn with 15 and accepted when low <= step < high.
struct SeriesRange {
  uint8_t mask;
  uint8_t startBound;
  uint8_t stepLow;
  uint8_t stepHigh;
};
constexpr std::array<SeriesRange, 40> kSeriesRanges = {{
    {7, 7, 1, 2},     {31, 17, 1, 2},   {31, 27, 1, 2},   {7, 8, 2, 3},     {31, 25, 2, 3},
    {63, 34, 1, 3},   {31, 21, 3, 4},   {63, 41, 3, 4},   {63, 41, 1, 4},   {63, 51, 1, 4},
    {31, 18, 4, 5},   {63, 48, 4, 5},   {63, 58, 1, 5},   {63, 58, 2, 5},   {15, 16, 5, 6},
    {127, 65, 5, 6},  {127, 65, 2, 6},  {127, 65, 3, 6},  {15, 10, 6, 7},   {127, 82, 6, 7},
    {127, 82, 1, 7},  {127, 82, 2, 7},  {127, 82, 3, 7},  {15, 10, 7, 8},   {127, 79, 7, 8},
    {127, 79, 2, 8},  {127, 79, 4, 8},  {127, 79, 5, 8},  {15, 10, 8, 9},   {127, 76, 8, 9},
    {127, 76, 3, 9},  {127, 76, 4, 9},  {127, 76, 6, 9},  {15, 10, 9, 10},  {127, 73, 9, 10},
    {127, 73, 7, 10}, {127, 73, 6, 10}, {127, 73, 5, 10}, {127, 73, 4, 10}, {127, 73, 3, 10},
}};

// Two starts (0 and 1) with the smallest step end within up_to, so that
// one question can differ from the last.
bool SequenceFits(uint8_t difficulty, uint8_t up_to) {
  const SeriesRange& range = kSeriesRanges[difficulty % kSeriesRanges.size()];
  return 1 + 3 * range.stepLow <= up_to;
}

void DrawLevel(Activities& p) {
  DrawLevelNumber(p, p.sequence.DifficultyIndex, kLevelPlace, true);
}

void EraseLine(Activities& p) {
  SetCell(p, kLineColumn, kLineRow);
  DrawText(p, kLineEraser);
}

// Draws p.sequence.value at the line's column: one column for one digit,
// two for two, then one empty column.
void DrawTerm(Activities& p) {
  SequenceState& s = p.sequence;
  ToTwoDigits(p, s.value);
  const DigitPair digits = p.lesson.digits;
  if (digits.tens != '0') {
    SetCell(p, s.column, kLineRow);
    DrawBigChar(p, digits.tens);
    ++s.column;
  }
  SetCell(p, s.column, kLineRow);
  DrawBigChar(p, digits.units);
  s.column += 2;
}

void BeginRound(Activities& p) {
  SequenceState& s = p.sequence;
  SetTarget(p, 0);
  EraseLine(p);
  DrawLevel(p);
  s.RoundMistakeFlag = 0;
  BeginPictureRound(p, kReveal, s.previous_set);
  SetTarget(p, kTargetScreen);
}

// The fifth counted answer: the picture completed and flashed, the tune,
// and the raise after a faultless round.
void EndRound(Activities& p) {
  SequenceState& s = p.sequence;
  FinishPictureRound(p, kReveal);
  if (s.RoundMistakeFlag == 0) {
    RaiseDifficulty(p, ActivityId::kSequence, s.DifficultyIndex, kCap, SequenceFits);
    DrawLevel(p);
  }
  Pause(p, 3);
}

}  // namespace

void AskSequenceQuestion(Activities& p) {
  SequenceState& s = p.sequence;
  const SeriesRange& range = kSeriesRanges[s.DifficultyIndex % kSeriesRanges.size()];
  // Under a limit the start leaves room for three of the smallest steps,
  // and the step keeps the fourth term within it.
  const uint8_t up_to = NumbersUpTo(p);
  const int highest = up_to && SequenceFits(s.DifficultyIndex, up_to) ? up_to : 255;
  EraseLine(p);
  s.column = kLineColumn;
  s.previous_start = ChooseRandom(p, RandomOp::kNext, range.mask, [&](uint8_t v) {
    return v < range.startBound && v != s.previous_start && v + 3 * range.stepLow <= highest;
  });
  s.value = s.previous_start;
  DrawTerm(p);
  s.step = ChooseRandom(p, RandomOp::kNext, 15, [&](uint8_t v) {
    return v >= range.stepLow && v < range.stepHigh && s.value + 3 * v <= highest;
  });
  for (int term = 0; term < 2; ++term) {
    s.value = static_cast<uint8_t>(s.value + s.step);
    DrawTerm(p);
  }
  s.value = static_cast<uint8_t>(s.value + s.step);
  s.QuestionMistakeFlag = 0;
  SetCell(p, s.column, kLineRow);
  DrawBigChar(p, '?');
  if (s.value >= 10) {
    SetCell(p, static_cast<uint16_t>(s.column + 1), kLineRow);
    DrawBigChar(p, '?');
  }
  ReportQuestion(p, ActivityId::kSequence, NumberAnswer(s.value));
}

void PlaySequenceRound(Activities& p) {
  SequenceState& s = p.sequence;
  BeginRound(p);
  for (;;) {
    AskSequenceQuestion(p);
    const CellPlace first = {s.column, kLineRow};
    const CellPlace second = {static_cast<uint16_t>(s.column + 1), kLineRow};
    AwaitNumberAnswer(p, s.value, first, second, {&s.RoundMistakeFlag, &s.QuestionMistakeFlag});
    PlayRightJingle(p);
    if (s.QuestionMistakeFlag) {
      Pause(p, 2);  // not counted: a new series
      continue;
    }
    if (p.display.PictureSetIndex == 4) break;
    RevealStage(p, kReveal);
  }
  EndRound(p);
}

void RunSequence(Activities& p) {
  SequenceState& s = p.sequence;
  SetTarget(p, 0);
  ShowSceneNumber(p, kSequenceScene);
  s.previous_set = 0;
  s.previous_start = 0;
  s.DifficultyIndex = StartDifficulty(p, ActivityId::kSequence, kStartIndex);
  SetCell(p, 4, 3);
  DrawText(p, "Next Number?");
  SetCell(p, 6, 20);
  DrawText(p, "Level");
  DrawLevel(p);
  ShowPage(p, 0);

  for (;;) PlaySequenceRound(p);
}

}  // namespace bj
