// SPDX-License-Identifier: GPL-3.0-or-later
// The Count lesson: objects appear one by one with a note each and the
// child types how many there are. Every right answer counts; the fifth ends
// the round with the end objects and a random tune.
#include <algorithm>

#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/count_lesson.h"
#include "activities/count_state.h"
#include "activities/lesson.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "services/timing.h"
#include "sound/tones.h"
#include "sound/tunes.h"

namespace bj {
namespace {

constexpr int kCountScene = 11;
constexpr std::array<uint8_t, 3> kStartIndex = {0, 4, 9};
constexpr uint8_t kCap = 19;
constexpr uint8_t kAnswersPerRound = 5;
constexpr CellPlace kAnswerOne = {9, 7};
constexpr CellPlace kAnswerTwo = {10, 7};
constexpr uint8_t kEraserObject = 31;

// The object counted, the one shown in the flash and the one at the end of
// the round, by object kind.
struct ObjectKind {
  uint8_t counted;
  uint8_t flash;
  uint8_t end;
};
constexpr std::array<ObjectKind, 6> kObjectKinds = {{
    {8, 16, 1},
    {16, 8, 1},
    {10, 18, 17},
    {18, 10, 17},
    {13, 21, 29},
    {21, 13, 29},
}};

// Columns of five from the bottom row up, a wider gap after every second.
constexpr std::array<uint8_t, 6> kColumnOffsets = {0, 2, 5, 7, 10, 12};

uint8_t BaseColumn(uint8_t count) {
  if (count <= 10) return 8;
  if (count <= 20) return 5;
  return 3;
}

void SetObjectPlace(Activities& p, uint8_t i) {
  SetCell(p, static_cast<uint16_t>(p.count.base_column + kColumnOffsets[(i / 5) % 6]),
          static_cast<uint16_t>(19 - 2 * (i % 5)));
}

// Numbers n with lower <= n < upper, by DifficultyIndex.
constexpr std::array<uint8_t, 20> kLower = {1, 1, 3, 1,  4,  1, 5,  1,  6,  1,
                                            7, 1, 1, 10, 10, 1, 20, 20, 10, 1};
constexpr std::array<uint8_t, 20> kUpper = {4,  5,  6,  6,  7,  7,  8,  8,  9,  9,
                                            10, 10, 10, 16, 20, 20, 26, 30, 30, 30};

void ClearAnswerPlaces(Activities& p) {
  SetCell(p, kAnswerOne.column, kAnswerOne.row);
  DrawText(p, "  ");
}

// At least two numbers of the difficulty's range are at most up_to, so
// that one question's number can differ from the last.
bool CountFits(uint8_t index, uint8_t up_to) {
  return std::min<int>(kUpper[index] - 1, up_to) >= kLower[index] + 1;
}

uint8_t ChooseCount(Activities& p) {
  CountState& c = p.count;
  const uint8_t index = c.DifficultyIndex;
  const uint8_t up_to = NumbersUpTo(p);
  const uint8_t highest = up_to && CountFits(index, up_to) ? up_to : kUpper[index];
  return ChooseRandom(p, RandomOp::kNext, 31, [&](uint8_t v) {
    return v >= kLower[index] && v < kUpper[index] && v <= highest && v != c.previous_count;
  });
}

void DrawAllObjects(Activities& p, uint8_t object) {
  for (uint8_t i = 0; i < p.count.count; ++i) {
    SetObjectPlace(p, i);
    DrawObject(p, object);
  }
}

// Both pages get the screen, page 0 the flash objects; the two alternate.
void Flash(Activities& p) {
  CopyScreenToPage(p, 0);
  CopyPage(p, 0);
  SetTarget(p, 0);
  DrawAllObjects(p, kObjectKinds[p.count.object_kind].flash);
  for (int i = 0; i < 2; ++i) {
    ShowPage(p, 0);
    BusyDelay(p, 200);
    ShowPage(p, 1);
    BusyDelay(p, 200);
  }
  Pause(p, 3);
  SetTarget(p, kTargetScreen);
}

// The objects vanish one by one in reverse order of drawing.
void EraseObjects(Activities& p) {
  for (int i = p.count.count - 1; i >= 0; --i) {
    SetObjectPlace(p, static_cast<uint8_t>(i));
    DrawObject(p, kEraserObject);
    BusyDelay(p, 50);
  }
}

}  // namespace

void AskCountQuestion(Activities& p) {
  CountState& c = p.count;
  ClearAnswerPlaces(p);
  c.count = ChooseCount(p);
  c.previous_count = c.count;
  SetCell(p, kAnswerOne.column, kAnswerOne.row);
  DrawBigChar(p, '?');
  if (c.count >= 10) {
    SetCell(p, kAnswerTwo.column, kAnswerTwo.row);
    DrawBigChar(p, '?');
  }
  c.base_column = BaseColumn(c.count);
  const uint8_t object = kObjectKinds[c.object_kind].counted;
  for (uint8_t i = 0; i < c.count; ++i) {
    SetObjectPlace(p, i);
    DrawObject(p, object);
    PlayNote(p, static_cast<uint8_t>(p.display.CellRow - 4), 3);
  }
  ReportQuestion(p, ActivityId::kCount, NumberAnswer(c.count));
}

void PlayCountRound(Activities& p) {
  CountState& c = p.count;
  ClearAnswerPlaces(p);
  c.RoundMistakeFlag = 0;
  p.display.PictureSetIndex = 0;
  c.object_kind = ChooseRandom(p, RandomOp::kNext, 7, [](uint8_t v) { return v < 6; });
  for (;;) {
    AskCountQuestion(p);
    AwaitNumberAnswer(p, c.count, kAnswerOne, kAnswerTwo, {&c.RoundMistakeFlag, nullptr});
    if (++p.display.PictureSetIndex < kAnswersPerRound) {
      PlayRightJingle(p);
      Flash(p);
      EraseObjects(p);
      continue;
    }
    DrawAllObjects(p, kObjectKinds[c.object_kind].end);
    PlayRandomTune(p);
    EraseObjects(p);
    if (c.RoundMistakeFlag == 0)
      RaiseDifficulty(p, ActivityId::kCount, c.DifficultyIndex, kCap, CountFits);
    return;
  }
}

void RunCount(Activities& p) {
  CountState& c = p.count;
  SetTarget(p, 0);
  ShowSceneNumber(p, kCountScene);
  c.previous_count = 0;
  c.DifficultyIndex = StartDifficulty(p, ActivityId::kCount, kStartIndex);
  SetCell(p, 5, 3);
  DrawText(p, "How Many?");
  ShowPage(p, 0);
  SetTarget(p, kTargetScreen);
  for (;;) PlayCountRound(p);
}

}  // namespace bj
