// SPDX-License-Identifier: GPL-3.0-or-later
// Match: press the number of the answer row that equals the model row.
// Each counted answer adds a stage to the round's picture.
#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/lesson.h"
#include "activities/match_question.h"
#include "activities/match_state.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "services/tap_areas.h"
#include "services/timing.h"
#include "sound/tunes.h"

namespace bj {
namespace {

constexpr int kMatchScene = 7;
constexpr std::array<uint8_t, 3> kStartDifficulty = {0, 9, 19};
constexpr uint8_t kDifficultyCap = 29;
constexpr uint16_t kLabelColumn = 8;
constexpr std::array<uint16_t, 3> kLabelRows = {13, 16, 19};

constexpr RevealStyle kMatchReveal = {
    .column_code = 6,
    .row_code = 20,
    .set_limit = 29,
    .update_page_zero = true,
    .flash_page = 0,
    .flash_pause_before = 0,
    .flashes = 3,
    .flash_pause = 2,
    .copy_back = true,
};

// Each row, from its digit to its last figure, stands for its digit while
// the question waits for its answer.
void DeclareMatchRows(Activities& p) {
  std::array<CellTapArea, 3> rows;
  for (int i = 0; i < 3; ++i) {
    rows[i] = {.column = kLabelColumn,
               .row = kLabelRows[i],
               .columns = 10,
               .rows = 2,
               .margin = 4,
               .ch = static_cast<uint8_t>('1' + i)};
  }
  DeclareTapAreas(p, rows);
}

void EnterMatch(Activities& p) {
  MatchState& m = p.match;
  SetTarget(p, 0);
  ShowSceneNumber(p, kMatchScene);
  SetCell(p, 3, 2);
  DrawText(p, "Match");
  m.PreviousMatchSet = 0;
  m.DifficultyIndex = StartDifficulty(p, ActivityId::kMatch, kStartDifficulty);
  ShowMatchNumber(p);
  for (int i = 2; i >= 0; --i) {
    SetCell(p, kLabelColumn, kLabelRows[i]);
    DrawBigChar(p, static_cast<uint8_t>('1' + i));
  }
  ShowPage(p, 0);
}

// Makes the next question, shows it and waits for the right key. Returns
// true when it came without a wrong key before it.
bool AskMatchQuestion(Activities& p) {
  MatchState& m = p.match;
  MakeMatchQuestion(p);
  DrawFigures(p);
  ShowPage(p, 0);
  const uint8_t right = static_cast<uint8_t>('1' + m.MatchAnswer);
  ReportQuestion(p, ActivityId::kMatch, std::string(1, static_cast<char>(right)));
  m.QuestionMistakeFlag = 0;
  DeclareMatchRows(p);
  for (Key key = ReadAnswerKey(p, '1', '3'); key.ch != right; key = ReadAnswerKey(p, '1', '3')) {
    TellAnswer(p, false, std::string(1, static_cast<char>(key.ch)));
    AnswerWrong(p, {&m.RoundMistakeFlag, &m.QuestionMistakeFlag});
  }
  TellAnswer(p, true, std::string(1, static_cast<char>(right)));
  ClearTapAreas(p);
  return m.QuestionMistakeFlag == 0;
}

// Five counted answers, each a stage of the picture, then the flash and
// the tune.
void PlayMatchRound(Activities& p) {
  MatchState& m = p.match;
  BeginPictureRound(p, kMatchReveal, m.PreviousMatchSet);
  m.RoundMistakeFlag = 0;
  for (;;) {
    if (!AskMatchQuestion(p)) {
      PlayRightJingle(p);
      Pause(p, 2);
      continue;
    }
    if (p.display.PictureSetIndex < 4) {
      RevealStage(p, kMatchReveal);
      continue;
    }
    FinishPictureRound(p, kMatchReveal);
    return;
  }
}

}  // namespace

void RunMatch(Activities& p) {
  MatchState& m = p.match;
  EnterMatch(p);
  for (;;) {
    PlayMatchRound(p);
    if (m.RoundMistakeFlag == 0) {
      Pause(p, 1);
      RaiseDifficulty(p, ActivityId::kMatch, m.DifficultyIndex, kDifficultyCap);
      ShowMatchNumber(p);
    }
  }
}

}  // namespace bj
