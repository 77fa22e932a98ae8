// SPDX-License-Identifier: GPL-3.0-or-later
// Alphabet: type the letter missing from a row of consecutive capitals.
// Each counted answer adds a stage to the round's picture.
#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/alphabet_row.h"
#include "activities/alphabet_state.h"
#include "activities/lesson.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "services/timing.h"
#include "sound/tunes.h"

namespace bj {
namespace {

constexpr int kAlphabetScene = 10;
constexpr std::array<uint8_t, 3> kStartDifficulty = {0, 4, 9};
constexpr uint8_t kDifficultyCap = 14;
constexpr std::string_view kRowEraser = "       ";

constexpr RevealStyle kAlphabetReveal = {
    .column_code = 12,
    .row_code = 19,
    .set_limit = 26,
    .update_page_zero = true,
    .flash_page = 0,
    .flash_pause_before = 2,
    .flashes = 3,
    .flash_pause = 2,
    .copy_back = false,
};

void EraseRow(Activities& p) {
  SetCell(p, 6, kAlphabetRow);
  DrawText(p, kRowEraser);
}

void EnterAlphabet(Activities& p) {
  AlphabetState& a = p.alphabet;
  SetTarget(p, 0);
  ShowSceneNumber(p, kAlphabetScene);
  a.DifficultyIndex = StartDifficulty(p, ActivityId::kAlphabet, kStartDifficulty);
  a.previous_set = 0;
  a.previous_first_letter = 0;
  SetCell(p, 4, 3);
  DrawText(p, "Next Letter?");
  ShowPage(p, 0);
}

// Composes the next row on page 0, shows it and waits for the missing
// letter, which is then drawn over the "?" on the screen. Returns true
// when it came without a wrong key before it.
bool AskAlphabetQuestion(Activities& p) {
  AlphabetState& a = p.alphabet;
  EraseRow(p);
  MakeAlphabetRow(p);
  ShowPage(p, 0);
  SetTarget(p, kTargetScreen);
  ReportQuestion(p, ActivityId::kAlphabet, std::string(1, static_cast<char>(a.expected_key)));
  for (Key key = ReadAnswerKey(p, 'A', 'Z'); key.ch != a.expected_key;
       key = ReadAnswerKey(p, 'A', 'Z')) {
    TellAnswer(p, false, std::string(1, static_cast<char>(key.ch)));
    AnswerWrong(p, {&a.RoundMistakeFlag, &a.QuestionMistakeFlag});
  }
  TellAnswer(p, true, std::string(1, static_cast<char>(a.expected_key)));
  SetCell(p, a.column, kAlphabetRow);
  DrawBigChar(p, a.expected_key);
  PlayRightJingle(p);
  return a.QuestionMistakeFlag == 0;
}

void PlayAlphabetRound(Activities& p) {
  AlphabetState& a = p.alphabet;
  EraseRow(p);
  a.RoundMistakeFlag = 0;
  BeginPictureRound(p, kAlphabetReveal, a.previous_set);
  for (;;) {
    if (!AskAlphabetQuestion(p)) {
      Pause(p, 2);
      SetTarget(p, 0);
      continue;
    }
    if (p.display.PictureSetIndex < 4) {
      RevealStage(p, kAlphabetReveal);
      continue;
    }
    FinishPictureRound(p, kAlphabetReveal);
    return;
  }
}

}  // namespace

void RunAlphabet(Activities& p) {
  AlphabetState& a = p.alphabet;
  EnterAlphabet(p);
  for (;;) {
    PlayAlphabetRound(p);
    if (a.RoundMistakeFlag == 0)
      RaiseDifficulty(p, ActivityId::kAlphabet, a.DifficultyIndex, kDifficultyCap);
    Pause(p, 1);
  }
}

}  // namespace bj
