// SPDX-License-Identifier: GPL-3.0-or-later
// The Add lesson: a sum of two small numbers, below DifficultyIndex 17
// also shown as two groups of objects; from 17 on each counted answer adds
// a picture stage instead. A round of five counted answers ends with the
// theme's picture walking across the screen.
#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/add_lesson.h"
#include "activities/add_state.h"
#include "activities/lesson.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/pictures.h"
#include "display/scenes.h"
#include "services/timing.h"
#include "sound/tunes.h"

namespace bj {
namespace {

// Runs rounds of sums without end. A round picks a theme, asks until five answers have counted,
// walks the theme's picture and then decides whether the level rises. The steps pass their data
// through AddState, where the start of the round stores the walk for its end. PictureSetIndex in
// the display state doubles as the count of counted answers, so nothing else may change it while
// the questions run.
constexpr int kAddScene = 3;
constexpr std::array<uint8_t, 3> kStartIndex = {0, 9, 19};
// The last index of kSecondAddend, whose 40 entries run from 0 to 39. A higher cap needs more
// entries there, or the modulo in AskAddQuestion goes back to the easiest sums.
constexpr uint8_t kCap = 39;
constexpr uint8_t kObjectLimit = 17;  // objects only below this index
constexpr uint8_t kAnswersPerRound = 5;
constexpr uint16_t kPictureRowCode = 18;
constexpr uint16_t kSumRow = 6;
constexpr CellPlace kAnswerOne = {15, 6};
constexpr CellPlace kAnswerTwo = {16, 6};
constexpr CellPlace kLevelPlace = {12, 21};
constexpr uint8_t kEraserObject = 31;
constexpr uint16_t kFirstGroupColumn = 4;
constexpr uint16_t kSecondGroupColumn = 10;

// The second addend v is accepted when lower <= v < upper.
struct AddendRange {
  uint8_t lower;
  uint8_t upper;
};
// Indexed by DifficultyIndex: entry 3, {1, 4}, allows 1, 2 or 3, and entry 4, {4, 5}, allows 4
// alone. Entries below kObjectLimit start at 1 or more, so a second group of objects is never
// empty. The largest sum is 9 + 9 = 18.
constexpr std::array<AddendRange, 40> kSecondAddend = {{
    {1, 2}, {2, 3}, {3, 4},  {1, 4},  {4, 5},  {5, 6},  {4, 6},  {6, 7},  {7, 8},  {6, 8},
    {1, 8}, {8, 9}, {9, 10}, {8, 10}, {1, 10}, {1, 10}, {1, 10}, {1, 2},  {2, 3},  {3, 4},
    {1, 4}, {4, 5}, {4, 5},  {1, 5},  {0, 1},  {5, 6},  {5, 6},  {6, 7},  {6, 7},  {5, 7},
    {7, 8}, {7, 8}, {8, 9},  {8, 9},  {7, 9},  {9, 10}, {9, 10}, {7, 10}, {5, 10}, {0, 10},
}};

// Two first numbers (1 and 2) with the smallest second one stay within
// up_to, so that one question can differ from the last.
bool AddFits(uint8_t difficulty, uint8_t up_to) {
  return 2 + kSecondAddend[difficulty % kSecondAddend.size()].lower <= up_to;
}

constexpr std::array<uint8_t, 6> kKindObjects = {8, 16, 10, 18, 13, 21};

// A picture set with the walk of its round end.
struct Theme {
  uint8_t set;
  int8_t step;
  uint8_t startCode;
  // Tested for equality after each step, so the steps must land on it exactly. Nothing is drawn
  // there: a walk to the right draws at 10 to 22, one to the left at 14 down to 1.
  uint8_t endCode;
};
constexpr Theme R(uint8_t set) {
  return {set, 1, 10, 23};
}  // walks to the right
constexpr Theme L(uint8_t set) {
  return {set, -1, 14, 0};
}  // walks to the left
constexpr std::array<Theme, 16> kThemes = {
    R(0),  R(1),  L(2),  R(3),  R(4),  L(7),  L(8),  L(9),
    R(10), L(11), R(12), L(14), L(15), R(17), L(21), L(24),
};

void DrawTexts(Activities& p) {
  SetCell(p, 6, 2);
  DrawText(p, "Addition");
  SetCell(p, 6, 21);
  DrawText(p, "Level");
  DrawLevelNumber(p, p.add.DifficultyIndex, kLevelPlace, false);
}

void DrawDigitAt(Activities& p, uint8_t ch, uint16_t column) {
  SetCell(p, column, kSumRow);
  DrawBigChar(p, ch);
}

// Fills columns of five from row 17 to row 9, two rows apart. Object 5 begins a second column two
// cells further on, and object 7 stands there on row 13. An addend is at most 9, so two columns
// are enough.
void SetGroupPlace(Activities& p, uint16_t groupColumn, uint8_t i) {
  SetCell(p, static_cast<uint16_t>(groupColumn + 2 * (i / 5)),
          static_cast<uint16_t>(17 - 2 * (i % 5)));
}

void DrawGroup(Activities& p, uint16_t groupColumn, uint8_t count, uint8_t object) {
  for (uint8_t i = 0; i < count; ++i) {
    SetGroupPlace(p, groupColumn, i);
    DrawObject(p, object);
    BusyDelay(p, 50);
  }
}

// Both groups vanish from their last object: the first at once, the second
// one by one.
void EraseObjects(Activities& p) {
  // Needs the addends of the question just answered, so it must run before AskAddQuestion chooses
  // new ones. The counter is signed because it has to reach -1 to end the loop.
  for (int i = p.add.first_addend - 1; i >= 0; --i) {
    SetGroupPlace(p, kFirstGroupColumn, static_cast<uint8_t>(i));
    DrawObject(p, kEraserObject);
  }
  for (int i = p.add.second_addend - 1; i >= 0; --i) {
    SetGroupPlace(p, kSecondGroupColumn, static_cast<uint8_t>(i));
    DrawObject(p, kEraserObject);
    BusyDelay(p, 50);
  }
}

void BeginRound(Activities& p) {
  AddState& a = p.add;
  DisplayState& d = p.display;
  const Theme& theme = kThemes[ChooseNew(p, RandomOp::kNext, 15, 16, a.previous_theme)];
  a.walk_step = theme.step;
  a.walk_end = theme.endCode;
  a.walk_previous = theme.startCode;
  SetPicturePlace(p, theme.startCode, kPictureRowCode);
  // Each set takes six consecutive picture numbers: set 0 has 1 to 6, set 24 has 145 to 150.
  d.PictureNumber = static_cast<uint16_t>(6 * theme.set + 1);
  d.PictureCount = 6;
  LoadPictureSet(p);
  SetTarget(p, 0);
  DrawTexts(p);
  ShowPage(p, 0);
  // The texts were composed on page 0; the questions that follow are drawn straight on the visible
  // screen.
  SetTarget(p, kTargetScreen);
  a.RoundMistakeFlag = 0;
  d.PictureSetIndex = 0;
}

// Questions until the round's fifth counted answer.
void AskRound(Activities& p) {
  AddState& a = p.add;
  DisplayState& d = p.display;
  for (;;) {
    AskAddQuestion(p);
    AwaitNumberAnswer(p, a.sum, kAnswerOne, kAnswerTwo,
                      {&a.RoundMistakeFlag, &a.QuestionMistakeFlag});
    PlayRightJingle(p);
    const bool objects = a.DifficultyIndex < kObjectLimit;
    if (a.QuestionMistakeFlag) {  // not counted: a new sum
      Pause(p, 2);
      if (objects) EraseObjects(p);
      continue;
    }
    if (objects) {
      EraseObjects(p);
      if (++d.PictureSetIndex == kAnswersPerRound) return;
      Pause(p, 2);
      continue;
    }
    // Answers one to four draw stages 0 to 3. The fifth returns with the index at 4 and leaves
    // that stage to WalkPicture.
    if (d.PictureSetIndex == kAnswersPerRound - 1) return;
    DrawPicture(p);  // the next stage at the theme's start place
    ++d.PictureSetIndex;
    Pause(p, 3);
  }
}

}  // namespace

void AskAddQuestion(Activities& p) {
  AddState& a = p.add;
  SetCell(p, 4, kSumRow);
  DrawText(p, "             ");  // columns 4..16
  a.QuestionMistakeFlag = 0;
  const AddendRange range = kSecondAddend[a.DifficultyIndex % kSecondAddend.size()];
  // Under a limit the first number leaves room for the smallest second one.
  const uint8_t up_to = NumbersUpTo(p);
  const int highest = up_to && AddFits(a.DifficultyIndex, up_to) ? up_to : 255;
  const uint8_t first = ChooseRandom(p, RandomOp::kNext, 15, [&](uint8_t v) {
    return v < 9 && v + 1 != a.first_addend && v + 1 + range.lower <= highest;
  });
  a.first_addend = static_cast<uint8_t>(first + 1);
  a.second_addend = ChooseRandom(p, RandomOp::kNext, 15, [&](uint8_t v) {
    return v >= range.lower && v < range.upper && a.first_addend + v <= highest;
  });
  a.sum = static_cast<uint8_t>(a.first_addend + a.second_addend);
  if (a.DifficultyIndex < kObjectLimit) {
    a.object_kind = ChooseRandom(p, RandomOp::kNext, 7, [](uint8_t v) { return v < 6; });
    const uint8_t object = kKindObjects[a.object_kind];
    DrawGroup(p, kFirstGroupColumn, a.first_addend, object);
    DrawGroup(p, kSecondGroupColumn, a.second_addend, object);
  }
  ToTwoDigits(p, a.first_addend);
  DrawDigitAt(p, p.lesson.digits.units, 5);
  ToTwoDigits(p, a.second_addend);
  DrawDigitAt(p, p.lesson.digits.units, 11);
  DrawDigitAt(p, 'Y', 8);   // the plus sign
  DrawDigitAt(p, 'Z', 13);  // the equals sign
  DrawDigitAt(p, '?', kAnswerOne.column);
  ToTwoDigits(p, a.sum);
  if (a.sum >= 10) DrawDigitAt(p, '?', kAnswerTwo.column);
  ReportQuestion(p, ActivityId::kAdd, NumberAnswer(a.sum),
                 NumberAnswer(a.first_addend) + " + " + NumberAnswer(a.second_addend));
}

void WalkPicture(Activities& p) {
  AddState& a = p.add;
  DisplayState& d = p.display;
  SetTarget(p, 0);
  CopyScreenToPage(p, 0);
  CopyPage(p, 0);
  // Set outright, since the index arrives as 5 from a round with objects and as 4 from one
  // without.
  d.PictureSetIndex = 4;
  DrawPicture(p);
  ShowPage(p, 0);
  PlayRandomTune(p);
  for (uint16_t current = d.PictureColumnCode; current != a.walk_end;) {
    SetTarget(p, 0);
    SetPicturePlace(p, current, kPictureRowCode);
    d.PictureSetIndex = 4;
    DrawPicture(p);
    ShowPage(p, 0);

    SetTarget(p, 1);
    // Cleared before the new frame is drawn: on the first pass both places are the start code, and
    // the other order would wipe the picture.
    SetPicturePlace(p, a.walk_previous, kPictureRowCode);
    ClearPictureFrame(p);
    SetPicturePlace(p, current, kPictureRowCode);
    d.PictureSetIndex = 5;
    DrawPicture(p);
    ShowPage(p, 1);

    // Page 0 loses the old place only now, while page 1 is on show, so the erasing is not seen.
    SetTarget(p, 0);
    SetPicturePlace(p, a.walk_previous, kPictureRowCode);
    ClearPictureFrame(p);

    a.walk_previous = current;
    current = static_cast<uint16_t>(current + a.walk_step);
    SetPicturePlace(p, current, kPictureRowCode);
  }
  ShowPage(p, 0);
}

void PlayAddRound(Activities& p) {
  BeginRound(p);
  AskRound(p);
  WalkPicture(p);
  if (p.add.RoundMistakeFlag == 0)
    RaiseDifficulty(p, ActivityId::kAdd, p.add.DifficultyIndex, kCap, AddFits);
}

void RunAdd(Activities& p) {
  AddState& a = p.add;
  SetTarget(p, 0);
  a.previous_theme = 0;
  a.DifficultyIndex = StartDifficulty(p, ActivityId::kAdd, kStartIndex);
  // The loop below has no exit of its own, so the glyphs are put back by this object's destructor
  // when the lesson is unwound.
  const SignGlyphsInForce signs(p);
  ShowSceneNumber(p, kAddScene);
  DrawTexts(p);
  ShowPage(p, 0);
  for (;;) PlayAddRound(p);
}

}  // namespace bj
