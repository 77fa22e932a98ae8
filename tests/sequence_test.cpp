// SPDX-License-Identifier: GPL-3.0-or-later
// The Sequence lesson: the series each index asks, the number line, the
// first choices after entry, and rounds with their jingles, raise and
// shown level.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "activities/sequence_lesson.h"
#include "display/pages.h"
#include "platform/keymap.h"
#include "sound/tunes.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Event;
using testing::LessonChild;
using testing::LessonMachine;
using testing::ShowsText;
using testing::Tunes;

// Runs the Sequence lesson on a test machine at three depths: single questions through
// AskSequenceQuestion, entry through Visit, and whole rounds through PlaySequenceRound with a
// LessonChild answering. The tests set DifficultyIndex or the lesson's level first, and steer the
// random draws through RandomCursor. Results are read from the sequence state, the screen pages
// and the trace of events.
constexpr int kSequence = testing::IdOf(ActivityId::kSequence);

TEST(Sequence, EachIndexDrawsItsStartsAndStepsAndNeverTheSameStartTwice) {
  // startBound and stepHigh are exclusive. Index 39 thus draws starts 0 to 72 and steps 3 to 9,
  // and its largest answer is 72 + 3 * 9 = 99, still two digits.
  struct Case {
    uint8_t index;
    int startBound, stepLow, stepHigh;
  } cases[] = {{0, 7, 1, 2},   {5, 34, 1, 3},  {14, 16, 5, 6},
               {19, 82, 6, 7}, {23, 10, 7, 8}, {39, 73, 3, 10}};
  for (const Case& c : cases) {
    LessonMachine m(/*sound=*/true);
    std::set<int> starts;
    std::set<int> steps;
    // Seeded with the index, so each run of the test makes the same draws.
    std::mt19937 polls(c.index);
    m.RunUntil(600, [&](Program& p) {
      SetTarget(p, kTargetScreen);
      p.sequence.DifficultyIndex = c.index;
      for (int i = 0; i < 1500; ++i) {
        p.input.RandomCursor += static_cast<uint8_t>(polls());  // as an answer's key polls do
        // Saved before the call, which overwrites previous_start with the new start.
        const uint8_t before = p.sequence.previous_start;
        AskSequenceQuestion(p);
        const SequenceState& s = p.sequence;
        EXPECT_NE(s.previous_start, before) << int{c.index};
        EXPECT_LT(s.previous_start, c.startBound) << int{c.index};
        EXPECT_EQ(s.value, s.previous_start + 3 * s.step) << int{c.index};
        EXPECT_LE(s.value, 99) << int{c.index};
        starts.insert(s.previous_start);
        steps.insert(s.step);
      }
    });
    // The starts are unsigned and were checked to lie below the bound, so this many distinct
    // values means that each one from 0 up was drawn.
    EXPECT_EQ(starts.size(), static_cast<std::size_t>(c.startBound)) << int{c.index};
    EXPECT_EQ(*steps.begin(), c.stepLow) << int{c.index};
    EXPECT_EQ(*steps.rbegin(), c.stepHigh - 1) << int{c.index};
    // With the lowest and highest step already checked, the count proves that no step between them
    // is missing.
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(c.stepHigh - c.stepLow)) << int{c.index};
  }
}

TEST(Sequence, TermsTakeOneOrTwoColumnsWithAGapAndTheLineEndsWithinColumn16) {
  struct Case {
    uint8_t index;
    int start, step;
    std::string line;  // row 6 from column 5 to column 16
  } cases[] = {
      {0, 3, 1, "3 4 5 ?     "},
      {0, 0, 1, "0 1 2 ?     "},
      {5, 8, 1, "8 9 10 ??   "},
      {19, 81, 6, "81 87 93 ?? "},
  };
  for (const Case& c : cases) {
    LessonMachine m(/*sound=*/true);
    bool found = false;
    m.RunUntil(600, [&](Program& p) {
      SetTarget(p, kTargetScreen);
      p.sequence.DifficultyIndex = c.index;
      // Tries each cursor value until one draws the wanted start and step. Stopping there matters:
      // the matching question has to be the last one asked, because the screen and the trace are
      // read afterwards.
      for (int cursor = 0; cursor < 256 && !found; ++cursor) {
        p.input.RandomCursor = static_cast<uint8_t>(cursor);
        // 0xFF is no possible start, so the rule against repeating a start cannot rule out the
        // wanted one.
        p.sequence.previous_start = 0xFF;
        AskSequenceQuestion(p);
        found = p.sequence.previous_start == c.start && p.sequence.step == c.step;
      }
    });
    ASSERT_TRUE(found) << c.line;
    EXPECT_TRUE(ShowsText(*m.program, m.pc.Video(), 5, 6, c.line)) << c.line;
    EXPECT_EQ(m.trace.Named("question").back().As<event::Question>().answer,
              std::to_string(c.start + 3 * c.step));
  }
}

TEST(Sequence, EntryStartsFromTheLevelAndNeverWithSetOrStartZero) {
  struct Case {
    int level;
    uint8_t index;
    std::string shown;
  } cases[] = {{0, 0, "1 "}, {1, 9, "10"}, {2, 19, "20"}};
  for (const Case& c : cases) {
    // Goes through all 256 cursor values, each on a new machine, so the two checks for zero do not
    // depend on a lucky draw.
    for (int cursor = 0; cursor < 256; ++cursor) {
      LessonMachine m(/*sound=*/true);
      m.Type(*platform::KeyFromName("return"));
      Program& p = m.p();
      p.lesson.LevelIndex = static_cast<uint16_t>(c.level);
      p.input.RandomCursor = static_cast<uint8_t>(cursor);
      m.Visit(kSequence, 60);
      ASSERT_EQ(p.sequence.DifficultyIndex, c.index);
      EXPECT_NE(p.sequence.previous_set, 0) << cursor;
      EXPECT_NE(p.sequence.previous_start, 0) << cursor;
      if (cursor == 0) {
        EXPECT_TRUE(ShowsText(p, p.display.ScreenPage[0].data(), 4, 3, "Next Number?"));
        EXPECT_TRUE(ShowsText(p, p.display.ScreenPage[0].data(), 6, 20, "Level"));
        EXPECT_TRUE(ShowsText(p, p.display.ScreenPage[0].data(), 12, 20, c.shown)) << c.shown;
      }
    }
  }
}

TEST(Sequence, CountedAnswersSoundTwoJinglesAndOnlyFaultlessRoundsRaiseUpTo39) {
  const auto right = LessonChild::RightAnswers(99);
  // A wrong digit first on the second question: not counted, a new series.
  const auto wrongOnce = LessonChild::WrongDigitFirst(1);
  // Two jingles for each of five counted answers. In withWrong, the wrong digit brings a 27 and a
  // sixth question, which makes twelve in all.
  const std::vector<int> faultless = {26, 26, 26, 26, 26, 26, 26, 26, 26, 26};
  const std::vector<int> withWrong = {26, 26, 27, 26, 26, 26, 26, 26, 26, 26, 26, 26};
  struct Case {
    const char* name;
    uint8_t index;
    LessonChild::Policy policy;
    std::size_t questions;
    std::vector<int> jingles;
    uint8_t indexAfter;
    std::string shown;  // the level on page 0 afterwards
  } cases[] = {
      {"faultless", 0, right, 5, faultless, 1, "2 "},
      {"a wrong digit", 0, wrongOnce, 6, withWrong, 0, "1 "},
      {"to two digits", 8, right, 5, faultless, 9, "10"},
      {"to the cap", 38, right, 5, faultless, 39, "40"},
      {"at the cap", 39, right, 5, faultless, 39, "40"},
  };
  for (const Case& c : cases) {
    LessonMachine m(/*sound=*/true);
    LessonChild child(m, c.policy);
    // The stages are drawn on the screen only: page 0 keeps the cleared
    // frame (colour 3) until the round's end.
    bool frameKept = true;
    // Looks at page 0 only while two to four answers are in, which is within the round in all the
    // cases. One changed byte turns frameKept false for good, since the results are joined with
    // `&=`.
    const auto watch = m.Watching([&](platform::Pc&) {
      if (child.answers().size() < 2 || child.answers().size() > 4) return;
      const uint8_t* page0 = m.program->display.ScreenPage[0].data();
      for (int y = 72; y < 152; ++y) {
        for (int b = 32; b < 54; ++b) frameKept &= page0[platform::LineOffset(y) + b] == 0xFF;
      }
    });
    const bool returned = m.RunUntil(900, [&](Program& p) {
      p.sequence.DifficultyIndex = c.index;
      SetTarget(p, 0);
      SetCell(p, 13, 20);
      DrawBigChar(p, 'X');  // the place after a one-digit level is cleared
      PlaySequenceRound(p);
    });
    ASSERT_TRUE(returned) << c.name << " " << ::testing::PrintToString(child.answers())
                          << ::testing::PrintToString(Tunes(m));
    EXPECT_EQ(child.answers().size(), c.questions) << c.name;
    std::vector<int> tunes = Tunes(m);
    // One tune more than the jingles: the round ends with a melody that varies, so it is checked
    // only by its range and removed before the exact comparison.
    ASSERT_EQ(tunes.size(), c.jingles.size() + 1) << c.name;
    EXPECT_LT(tunes.back(), kMelodyCount) << c.name;
    tunes.pop_back();
    EXPECT_EQ(tunes, c.jingles) << c.name;
    EXPECT_EQ(m.program->sequence.DifficultyIndex, c.indexAfter) << c.name;
    EXPECT_TRUE(frameKept) << c.name;
    // The reward flash: four turns of pictures 4 and 5, then page 0 again.
    std::vector<int> flash;
    const auto rights = std::count(c.jingles.begin(), c.jingles.end(), kRightJingle);
    int jingles = 0;
    // Collects page shows between the last right jingle and the closing melody. Shows from earlier
    // in the round are skipped because the jingle count has not yet reached `rights`, and the
    // break keeps out those after the melody begins.
    for (const Event& e : m.trace.events) {
      if (e.ev == "tune") jingles += e.As<event::Tune>().number == kRightJingle;
      if (e.ev == "tune" && e.As<event::Tune>().number < kMelodyCount) break;
      if (e.ev == "show" && jingles == rights) flash.push_back(e.As<event::Show>().page);
    }
    EXPECT_EQ(flash, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0})) << c.name;
    EXPECT_TRUE(ShowsText(*m.program, m.program->display.ScreenPage[0].data(), 12, 20, c.shown))
        << c.name;
  }
}

}  // namespace
}  // namespace bj
