// SPDX-License-Identifier: GPL-3.0-or-later
// Letters: a small letter is shown; the child presses its key. Wrong keys
// bring up the capital as a hint; every fifth right answer plays a reward.
#include <bit>

#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/lesson.h"
#include "activities/letters_screen.h"
#include "activities/letters_state.h"
#include "display/pages.h"
#include "display/pictures.h"
#include "display/scenes.h"
#include "services/timing.h"
#include "sound/tunes.h"

namespace bj {
namespace {

constexpr int kLettersScene = 9;
constexpr uint8_t kAlphabetLetters = 26;
constexpr uint8_t kAnswersPerReward = 5;
constexpr int kHintBlinks = 4;

void ClearUsedRecord(LettersState& s) {
  s.used_flags.fill(0);
  s.used_count = 0;
}

void EnterLetters(Activities& p) {
  SetTarget(p, 0);
  ShowSceneNumber(p, kLettersScene);
  ShowPage(p, 0);
  p.display.PictureNumber = kLettersFirstPicture;
  p.display.PictureCount = kLettersPictureCount;
  LoadPictureSet(p);
  ClearUsedRecord(p.letters);
  p.letters.right_answers = 0;
  DrawLettersPicture(p, 3, LettersPlace::kUpperLeft);
  DrawLettersPicture(p, 2, LettersPlace::kLowerLeft);
  DrawLettersPicture(p, 0, LettersPlace::kLowerRight);
  ShowPage(p, 0);
}

// A letter not asked since the record was last cleared; the record is
// cleared as soon as all 26 have been asked (or all the letters chosen
// for practice).
void ChooseLetter(Activities& p) {
  LettersState& s = p.letters;
  const uint32_t chosen = LettersToAsk(p);
  const uint8_t letter = ChooseRandom(p, RandomOp::kAdvance, 31, [&](uint8_t v) {
    return v < kAlphabetLetters && s.used_flags[v] == 0 && (chosen == 0 || (chosen >> v & 1));
  });
  s.used_flags[letter] = 1;
  s.current_letter = letter;
  ++s.used_count;
  const int letters = chosen ? std::popcount(chosen) : kAlphabetLetters;
  if (s.used_count >= letters) ClearUsedRecord(s);
}

void ShowNewLetter(Activities& p) {
  ChooseLetter(p);
  DrawLettersLetter(p, LettersLetter::kLeft1);
  DrawLettersLetter(p, LettersLetter::kLeft2);
  ShowPage(p, 0);
  p.letters.wrong_tries = 0;
  ReportQuestion(p, ActivityId::kLetters,
                 std::string(1, static_cast<char>('A' + p.letters.current_letter)),
                 std::string(1, static_cast<char>('a' + p.letters.current_letter)));
}

// The capital flashes four times straight on the screen; showing page 0
// afterwards takes it away again.
void BlinkCapital(Activities& p) {
  p.events.Emit(event::Hint{static_cast<int>(ActivityId::kLetters)});
  Pause(p, 2);
  SetTarget(p, kTargetScreen);
  for (int i = 0; i < kHintBlinks; ++i) {
    DrawLettersLetter(p, LettersLetter::kRight2);
    Pause(p, 2);
    BlankRightLetter2(p);
    Pause(p, 1);
  }
  SetTarget(p, 0);
  DrawLettersPicture(p, 0, LettersPlace::kLowerRight);
  ShowPage(p, 0);
}

void AnswerLetterWrong(Activities& p) {
  LettersState& s = p.letters;
  DrawLettersPicture(p, 1, LettersPlace::kLowerRight);
  ShowPage(p, 0);
  PlayWrongJingle(p);
  ++s.wrong_tries;
  if (s.wrong_tries == 1) {
    Pause(p, 3);
    DrawLettersPicture(p, 0, LettersPlace::kLowerRight);
    ShowPage(p, 0);
  } else if (s.wrong_tries == 2) {
    BlinkCapital(p);
  } else {
    // From the third wrong key on the capital stays in view.
    s.wrong_tries = 2;
    p.events.Emit(event::Hint{static_cast<int>(ActivityId::kLetters)});
    Pause(p, 3);
    DrawLettersPicture(p, 0, LettersPlace::kLowerRight);
    DrawLettersLetter(p, LettersLetter::kRight2);
    ShowPage(p, 0);
  }
}

void AnswerLetterRight(Activities& p) {
  LettersState& s = p.letters;
  DrawLettersPicture(p, 5, LettersPlace::kUpperRight);
  DrawLettersPicture(p, 2, LettersPlace::kLowerRight);
  DrawLettersLetter(p, LettersLetter::kRight1);
  DrawLettersLetter(p, LettersLetter::kRight2);
  ShowPage(p, 0);
  PlayRightJingle(p);
  ++s.right_answers;
  if (s.right_answers < kAnswersPerReward) {
    Pause(p, 3);
    ClearLettersPlace(p, LettersPlace::kUpperRight);
    DrawLettersPicture(p, 0, LettersPlace::kLowerRight);
    ShowPage(p, 0);
    return;
  }
  Pause(p, 2);
  PlayLettersReward(p);
  s.right_answers = 0;
}

}  // namespace

void RunLetters(Activities& p) {
  EnterLetters(p);
  for (;;) {
    ShowNewLetter(p);
    for (;;) {
      const Key key = ReadAnswerKey(p, 'A', 'Z');
      if (key.ch - 'A' == p.letters.current_letter) break;
      TellAnswer(p, false, std::string(1, static_cast<char>(key.ch)));
      AnswerLetterWrong(p);
    }
    TellAnswer(p, true, std::string(1, static_cast<char>('A' + p.letters.current_letter)));
    AnswerLetterRight(p);
  }
}

}  // namespace bj
