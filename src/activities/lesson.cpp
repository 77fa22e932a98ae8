// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/lesson.h"

#include "activities/activities_state.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/pictures.h"
#include "services/random.h"
#include "services/timing.h"
#include "sound/tunes.h"

namespace bj {

// Throwing unwinds the endless lesson loops from any depth, so ReadAnswerKey can end an activity
// without its callers passing a result back.
void LeaveActivity() {
  throw ActivityLeft{};
}

uint8_t DrawRandom(Activities& p, RandomOp op) {
  return op == RandomOp::kNext ? NextRandom(p) : AdvanceRandom(p);
}

// The test compares against the old `previous`, since the assignment happens only once
// ChooseRandom has returned. Some other value below `limit` must be reachable under `mask`, or the
// loop never ends. With mask 31 and limit 29, draws of 29 to 31 are rejected.
uint8_t ChooseNew(Activities& p, RandomOp op, uint8_t mask, uint8_t limit, uint8_t& previous) {
  previous = ChooseRandom(p, op, mask, [&](uint8_t v) { return v < limit && v != previous; });
  return previous;
}

// Counts by repeated subtraction: 47 loses 10 four times and 1 seven times, giving '4' and '7'.
// From 100 up the tens character would run past '9'.
void ToTwoDigits(Activities& p, uint8_t value) {
  DigitPair& d = p.lesson.digits;
  d.tens = '0';
  d.units = '0';
  int rest = value;
  while (rest - 10 >= 0) {
    rest -= 10;
    ++d.tens;
  }
  while (rest - 1 >= 0) {
    rest -= 1;
    ++d.units;
  }
}

uint8_t StartDifficulty(const Activities& p, ActivityId activity,
                        const std::array<uint8_t, 3>& starts) {
  // The remainder keeps the index inside the three starts. With {0, 4, 9}, level 1 starts at index
  // 4, which is reported as 5.
  const uint8_t difficulty = starts[p.lesson.LevelIndex % 3];
  p.events.Emit(event::Difficulty{static_cast<int>(activity), difficulty + 1});
  return difficulty;
}

uint32_t LettersToAsk(const Activities& p) {
  return p.input.DemoActive ? 0 : p.lesson.practice.letters;
}

uint8_t NumbersUpTo(const Activities& p) {
  return p.input.DemoActive ? 0 : p.lesson.practice.numbers_up_to;
}

void RaiseDifficulty(const Activities& p, ActivityId activity, uint8_t& difficulty, uint8_t cap,
                     FitsLimit fits) {
  // The demonstration climbs even when the level is held.
  if (!p.input.DemoActive && p.lesson.practice.hold_level) return;
  const uint8_t up_to = NumbersUpTo(p);
  // Testing the cap first keeps `fits` from being asked about a step past the end of its tables.
  // In Count, a limit of 3 holds index 1, because index 2 starts at 3 and would leave only one
  // number to ask.
  if (fits && up_to && difficulty < cap && !fits(static_cast<uint8_t>(difficulty + 1), up_to)) {
    return;
  }
  ++difficulty;
  // At the cap the step is undone, yet the event is still sent with the unchanged difficulty.
  if (difficulty > cap) difficulty = cap;
  p.events.Emit(event::Difficulty{static_cast<int>(activity), difficulty + 1});
}

void AnswerWrong(Activities& p, MistakeFlags flags) {
  if (flags.round) *flags.round = 1;
  if (flags.question) *flags.question = 1;
  PlayWrongJingle(p);
}

Key ReadAnswerKey(Activities& p, uint8_t lo, uint8_t hi) {
  for (;;) {
    const Key key = ReadKey(p);
    // Return is tested before the range, so it leaves whatever answer keys are accepted.
    if (key.ch == kReturn) LeaveActivity();
    if (key.ch >= lo && key.ch <= hi) return key;
  }
}

void AwaitNumberAnswer(Activities& p, uint8_t value, CellPlace first, CellPlace second,
                       MistakeFlags flags) {
  ToTwoDigits(p, value);
  // Copied because the shared digits last only until the next ToTwoDigits call.
  const DigitPair digits = p.lesson.digits;
  const auto await_digit = [&](uint8_t digit, CellPlace place) {
    for (;;) {
      const Key key = ReadAnswerKey(p, '0', '9');
      if (key.ch == digit) break;
      TellAnswer(p, false, std::string(1, static_cast<char>(key.ch)));
      AnswerWrong(p, flags);
    }
    SetCell(p, place.column, place.row);
    DrawBigChar(p, digit);
  };
  // 7 waits for '7' at `first`; 14 waits for '1' at `first`, then '4' at `second`. The right
  // answer is told once, after the last digit.
  if (value < 10) {
    await_digit(digits.units, first);
  } else {
    await_digit(digits.tens, first);
    await_digit(digits.units, second);
  }
  TellAnswer(p, true, NumberAnswer(value));
}

void ReportQuestion(Activities& p, ActivityId activity, const std::string& answer,
                    const std::string& shown) {
  // Remembered for TellAnswer, which names the lesson from it, so a question must be reported
  // before its answers are judged.
  p.lesson.asked_by = static_cast<int>(activity);
  p.events.Emit(event::Question{static_cast<int>(activity), answer, shown});
}

void TellAnswer(Activities& p, bool right, std::string typed) {
  p.events.Emit(event::Answer{p.lesson.asked_by, right, std::move(typed)});
}

std::string NumberAnswer(uint8_t value) {
  return std::to_string(value);
}

void BeginPictureRound(Activities& p, const RevealStyle& style, uint8_t& previousSet) {
  const uint8_t k = ChooseNew(p, RandomOp::kNext, 31, style.set_limit, previousSet);
  DisplayState& d = p.display;
  // Each set takes six consecutive picture numbers counted from 1: set 0 begins at 1, set 4 at 25.
  d.PictureNumber = static_cast<uint16_t>(6 * k + 1);
  d.PictureCount = 6;
  LoadPictureSet(p);
  d.PictureSetIndex = 0;
  SetPicturePlace(p, style.column_code, style.row_code);
  SetTarget(p, 0);
  ClearPictureFrame(p);
  ShowPage(p, 0);
}

void RevealStage(Activities& p, const RevealStyle& style) {
  SetPicturePlace(p, style.column_code, style.row_code);
  SetTarget(p, kTargetScreen);
  DrawPicture(p);
  PlayRightJingle(p);
  if (style.update_page_zero) {
    SetTarget(p, 0);
    CopyScreenToPage(p, 0);
  }
  ++p.display.PictureSetIndex;
  Pause(p, 3);
}

void FinishPictureRound(Activities& p, const RevealStyle& style) {
  DisplayState& d = p.display;
  SetPicturePlace(p, style.column_code, style.row_code);
  SetTarget(p, kTargetScreen);
  DrawPicture(p);
  PlayRightJingle(p);
  CopyScreenToPage(p, 0);
  CopyPage(p, 0);
  // Both pages now match; picture 5 goes onto just one of them, so alternating the pages makes the
  // flash.
  d.PictureSetIndex = 5;
  SetTarget(p, static_cast<uint16_t>(style.flash_page));
  DrawPicture(p);
  SetTarget(p, 0);
  if (style.flash_pause_before) Pause(p, style.flash_pause_before);
  for (int i = 0; i < style.flashes; ++i) {
    ShowPage(p, 0);
    Pause(p, style.flash_pause);
    ShowPage(p, 1);
    Pause(p, style.flash_pause);
  }
  if (style.copy_back) {
    CopyPage(p, 1);
    ShowPage(p, 0);
  }
  PlayRandomTune(p);
  d.PictureSetIndex = 0;
}

void DrawLevelNumber(Activities& p, uint8_t difficulty, CellPlace place, bool blankAfter) {
  // Indexes count from 0 but are shown from 1: index 8 draws "9", index 9 draws "10".
  ToTwoDigits(p, static_cast<uint8_t>(difficulty + 1));
  const DigitPair digits = p.lesson.digits;
  SetCell(p, place.column, place.row);
  if (digits.tens == '0') {
    DrawBigChar(p, digits.units);
    if (!blankAfter) return;
    SetCell(p, place.column + 1, place.row);
    DrawBigChar(p, ' ');
    return;
  }
  DrawBigChar(p, digits.tens);
  SetCell(p, place.column + 1, place.row);
  DrawBigChar(p, digits.units);
}

}  // namespace bj
