// SPDX-License-Identifier: GPL-3.0-or-later
// Match: the question generator, the figures on the screen, the number
// beside the title, and how rounds count and raise the difficulty.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/match_question.h"
#include "display/scenes.h"
#include "services/demo_keys.h"
#include "shell/demo.h"
#include "sound/tunes.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Asked;
using testing::FaultlessRounds;
using testing::LessonChild;
using testing::LessonMachine;
using testing::Numbers;
using testing::Then;
using Keys = std::vector<std::string>;

constexpr int kMatch = testing::IdOf(ActivityId::kMatch);

bool InRange(uint8_t figure, const MatchRange& range) {
  for (int i = range.lower; i < range.upper; ++i) {
    if (MatchFigures[i] == figure) return true;
  }
  return false;
}

// Over many questions in a row at every DifficultyIndex: exactly one
// answer row equals the model, each other one differs in exactly one
// column, and no column repeats the model figure of the question before.
TEST(MatchQuestion, OneRowMatchesAndEachOtherDiffersInOneColumn) {
  testing::Machine m;
  Program& p = *m.program;
  for (uint8_t d = 0; d < 30; ++d) {
    const MatchRange& range = MatchRanges[d];
    bool mixed = false;
    for (int start = 0; start < 256; start += 51) {
      p.match.DifficultyIndex = d;
      p.input.RandomCursor = static_cast<uint8_t>(start);
      for (int n = 0; n < 40; ++n) {
        const std::array<uint8_t, 12> before = p.match.FigureSlots;
        MakeMatchQuestion(p);
        const std::array<uint8_t, 12>& s = p.match.FigureSlots;
        SCOPED_TRACE(::testing::Message() << "d " << int(d) << " start " << start << " n " << n);
        ASSERT_LE(p.match.MatchAnswer, 2);
        int objects = 0;
        for (int c = 0; c < 3; ++c) {
          EXPECT_NE(s[c], before[c]) << "column " << c;
          EXPECT_TRUE(InRange(s[c], range)) << "column " << c;
          if (s[c] < kFirstLetterFigure) ++objects;
        }
        if (d < 16) {
          EXPECT_EQ(objects, 3);
        } else if (d < 29) {
          EXPECT_EQ(objects, 0);
        }
        if (objects > 0 && objects < 3) mixed = true;
        for (int row = 1; row <= 3; ++row) {
          int differing = 0;
          for (int c = 0; c < 3; ++c) differing += s[3 * row + c] != s[c];
          EXPECT_EQ(differing, row == p.match.MatchAnswer + 1 ? 0 : 1) << "row " << row;
        }
      }
    }
    if (d == 29) {
      EXPECT_TRUE(mixed) << "objects and letters in one question";
    }
  }
}

// The figure of each slot at its cell, objects and large letters as they
// are drawn alone, and a space in the columns between them.
TEST(MatchFigures, DrawFiguresWipesTheRowsAndDrawsEverySlotAtItsCell) {
  LessonMachine m;
  Program& p = m.p();
  p.match.FigureSlots = {'C', 0, 'w', 30, 'Y', 8, 36, 'a', 16, 'Z', 25, 'm'};
  Surface& page = p.display.ScreenPage[0];
  page.fill(0xAA);
  SetTarget(p, 0);
  DrawFigures(p);
  for (int slot = 0; slot < 12; ++slot) {
    const SlotCell cell = SlotPositions[slot];
    const uint8_t figure = p.match.FigureSlots[slot];
    const int columns = figure < kFirstLetterFigure ? 2 : 1;
    const auto expected = testing::DrawnCells(p, cell.column, cell.row, columns, 2, [&] {
      if (figure < kFirstLetterFigure) {
        DrawObject(p, figure);
      } else {
        DrawBigChar(p, figure);
      }
    });
    EXPECT_EQ(testing::CellBytes(page.data(), cell.column, cell.row, columns, 2), expected)
        << "slot " << slot;
  }
  const auto space = testing::CharPixels(p, ' ');
  const struct {
    int column, row;
  } gaps[] = {{12, 13}, {15, 13}, {12, 16}, {15, 16}, {12, 19}, {15, 19}, {4, 6}, {7, 6}};
  for (const auto& g : gaps) {
    EXPECT_EQ(testing::CharAt(page.data(), g.column, g.row), space) << g.column << "," << g.row;
  }
}

// DifficultyIndex + 1 at columns 15 (tens) and 16 (units) of row 3.
void ExpectNumberShown(Program& p, int number) {
  const uint8_t* page = p.display.ScreenPage[0].data();
  EXPECT_EQ(testing::CharAt(page, 16, 3), testing::CharPixels(p, '0' + number % 10)) << number;
  if (number >= 10) {
    EXPECT_EQ(testing::CharAt(page, 15, 3), testing::CharPixels(p, '0' + number / 10)) << number;
  }
}

TEST(MatchNumber, EachLevelStartsAtItsNumberWithTheTensOnlyFromTen) {
  const struct {
    uint16_t level;
    int shown;
  } cases[] = {{0, 1}, {1, 10}, {2, 20}};
  for (const auto& c : cases) {
    LessonMachine m;
    m.p().lesson.LevelIndex = c.level;
    LessonChild child(m, LessonChild::RightAnswers(0));
    ASSERT_TRUE(m.Visit(kMatch));
    Program& p = m.p();
    ExpectNumberShown(p, c.shown);
    if (c.shown < 10) {
      // Column 15 keeps what the backdrop has there.
      const auto backdrop = testing::DrawnCells(p, 15, 3, 1, 2, [&] { ShowSceneNumber(p, 7); });
      EXPECT_EQ(testing::CharAt(p.display.ScreenPage[0].data(), 15, 3), backdrop);
    }
  }
}

// What one visit looked like at each question it asked.
TEST(MatchRounds, StagesGrowOnlyForFirstTryAnswersAndFaultlessRoundsRaiseTheNumber) {
  struct Case {
    const char* name;
    uint16_t level;
    int questions;
    Keys (*before_right)(const std::string& answer);  // typed before the right key of question 0
    std::vector<Asked> asked;
    int wrong_jingles;
  };
  const Case cases[] = {
      {"faultless", 0, 11, nullptr, Then(FaultlessRounds(0, 2, 29), {{2, 0}}), 0},
      {"wrong then right on the first question", 0, 12,
       [](const std::string& a) { return Keys{a[0] == '1' ? "2" : "1"}; },
       Then(Then({{0, 0}}, FaultlessRounds(0, 1, 29)), Then(FaultlessRounds(0, 1, 29), {{1, 0}})),
       1},
      {"keys that are not answers", 0, 6,
       [](const std::string&) { return Keys{"4", "9", "0", "A", " ", "f1", "left"}; },
       Then(FaultlessRounds(0, 1, 29), {{1, 0}}), 0},
      {"level 2", 1, 6, nullptr, Then(FaultlessRounds(9, 1, 29), {{10, 0}}), 0},
      {"level 3 up to the cap", 2, 61, nullptr, Then(FaultlessRounds(19, 12, 29), {{29, 0}}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LessonMachine m;
    m.p().lesson.LevelIndex = c.level;
    LessonChild child(
        m,
        [&](int index, const std::string& answer) {
          if (index >= c.questions - 1) return Keys{"return"};
          Keys keys = index == 0 && c.before_right ? c.before_right(answer) : Keys{};
          keys.push_back(answer);
          return keys;
        },
        LessonChild::kAtOnce);
    std::vector<Asked> asked;
    child.observe = [&](int, Program& p) {
      asked.push_back({p.match.DifficultyIndex, p.display.PictureSetIndex});
      ExpectNumberShown(p, p.match.DifficultyIndex + 1);
    };
    ASSERT_TRUE(m.Visit(kMatch));
    EXPECT_EQ(asked, c.asked);
    const std::vector<int> tunes = testing::Tunes(m);
    EXPECT_EQ(std::count(tunes.begin(), tunes.end(), kWrongJingle), c.wrong_jingles);
  }
}

// The end of a round: the flash between pictures 5 and 4, then page 0
// shown with the picture that was shown last, then the next round.
TEST(MatchRounds, TheFifthAnswerFlashesThreeTimesAndEndsOnPageZero) {
  LessonMachine m;
  LessonChild child(m, LessonChild::RightAnswers(6), LessonChild::kAtOnce);
  ASSERT_TRUE(m.Visit(kMatch));
  // The flash, the copy back, the next round's frame, the next question.
  EXPECT_EQ(Numbers(testing::EventsBetween(m, 4, 5, "show")),
            (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 0, 0}));
  const std::vector<int> tunes = Numbers(testing::EventsBetween(m, 4, 5, "tune"));
  ASSERT_EQ(tunes.size(), 2u);
  EXPECT_EQ(tunes[0], 26);
  EXPECT_LT(tunes[1], 26);
}

// The demonstration reaches Match at Level 1 with the cursor where Names
// left it (82) and no earlier Match visit; its typed answers fit only with
// every draw taken as this lesson takes them.
TEST(MatchDemonstration, TheScriptedAnswersFitTheQuestions) {
  LessonMachine m(/*sound=*/true);
  Program& p = m.p();
  LessonChild child(m, nullptr);
  const std::string_view script = DemoScript();
  p.input.DemoActive = true;
  p.input.DemoPointer = static_cast<uint16_t>(script.find("...3...2...1"));
  p.input.RandomCursor = 82;
  ASSERT_TRUE(m.Visit(kMatch));
  const std::vector<std::string>& answers = child.answers();
  ASSERT_GE(answers.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(answers.begin(), answers.begin() + 5),
            (std::vector<std::string>{"3", "2", "1", "1", "1"}));
  EXPECT_EQ(m.trace.Named("tune").front().As<event::Tune>().number,
            kRightJingle);  // the first key was right
}

}  // namespace
}  // namespace bj
