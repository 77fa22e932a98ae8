// SPDX-License-Identifier: GPL-3.0-or-later
// What the adults chose to practise: Letters asks only their letters, the
// number lessons only answers up to their limit, a held level never
// rises; the demonstration plays as always, and the values are read or
// refused as a settings file and a command line give them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gentle_settings.h"
#include "support/every_layer.h"
#include "support/harness.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Event;
using testing::LessonChild;
using testing::LessonMachine;

// The answers asked in one visit of `activity` by a child who answers
// every question right, with the practice options and the Level given.
struct Visit {
  // Kept in the order asked, as text, so letters and numbers share one list.
  std::vector<std::string> answers;
  // The first is the starting level; a further entry means that the lesson announced a level
  // again.
  std::vector<int> difficulties;  // the lesson numbers shown, from the start
};

// Runs one activity from start to end on a fresh machine. The options are put in both launch and
// lesson before the visit, so the activity finds them in either. The child must exist before Visit
// is called, as it gives the answers, and its list is read only afterwards. A visit that does not
// finish is reported here, and the caller still gets what was collected.
Visit VisitWith(ActivityId activity, const PracticeOptions& practice, uint16_t level,
                int questions) {
  LessonMachine m;
  m.p().launch.practice = practice;
  m.p().lesson.practice = practice;
  m.p().lesson.LevelIndex = level;
  LessonChild child(m, LessonChild::RightAnswers(questions));
  EXPECT_TRUE(m.Visit(testing::IdOf(activity), 20000)) << testing::IdOf(activity);
  Visit visit{child.answers(), {}};
  for (const Event& e : m.trace.Named("difficulty"))
    visit.difficulties.push_back(e.As<event::Difficulty>().level);
  return visit;
}

TEST(PracticeSettings, NumberLessonsAskAnswersUpToTheLimitAndHoldWhereTheNextStepWouldNot) {
  struct Case {
    ActivityId activity;
    uint16_t level;
    uint8_t up_to;
  } cases[] = {
      {ActivityId::kCount, 0, 3},    {ActivityId::kCount, 0, 5},     {ActivityId::kCount, 2, 7},
      {ActivityId::kSequence, 0, 5}, {ActivityId::kSequence, 1, 12}, {ActivityId::kSequence, 0, 20},
      {ActivityId::kAdd, 0, 3},      {ActivityId::kAdd, 0, 5},       {ActivityId::kAdd, 2, 9},
  };
  for (const Case& c : cases) {
    // The level is an index from 0, and the message below adds 1 to name it as a Level.
    const Visit visit = VisitWith(c.activity, {.numbers_up_to = c.up_to}, c.level, 30);
    const std::string what = std::to_string(testing::IdOf(c.activity)) + " at Level " +
                             std::to_string(c.level + 1) + " up to " + std::to_string(c.up_to);
    // Without this check a lesson that stopped early, having too few answers under a low limit,
    // would pass the loops below.
    ASSERT_GE(visit.answers.size(), 30u) << what;
    for (const std::string& answer : visit.answers) {
      EXPECT_LE(std::stoi(answer), c.up_to) << what;
    }
    // Not one answer asked twice in a row in a lesson that never repeats.
    if (c.activity == ActivityId::kCount) {
      for (std::size_t i = 1; i < visit.answers.size(); ++i) {
        EXPECT_NE(visit.answers[i], visit.answers[i - 1]) << what;
      }
    }
  }
}

TEST(PracticeSettings, AHeldLevelNeverRisesAndWithoutItTheLessonsGrowAsAlways) {
  for (const ActivityId activity : {ActivityId::kMatch, ActivityId::kAlphabet, ActivityId::kCount,
                                    ActivityId::kSequence, ActivityId::kAdd}) {
    // Fifteen right answers from the second Level are enough to make each of these lessons rise
    // when it is not held, as the second visit shows.
    const Visit held = VisitWith(activity, {.hold_level = true}, 1, 15);
    ASSERT_EQ(held.difficulties.size(), 1u) << testing::IdOf(activity);
    const Visit grown = VisitWith(activity, {}, 1, 15);
    EXPECT_GT(grown.difficulties.size(), 1u) << testing::IdOf(activity);
    // Holding changes only the growth; the lesson starts at the same level number.
    EXPECT_EQ(grown.difficulties.front(), held.difficulties.front());
  }
}

TEST(PracticeSettings, LettersAsksOnlyTheChosenLettersEachOnceARound) {
  // Bit 0 is A, bit 1 is B and bit 2 is C.
  const uint32_t abc = 0b111;
  const Visit visit = VisitWith(ActivityId::kLetters, {.letters = abc}, 0, 12);
  ASSERT_GE(visit.answers.size(), 12u);
  // Twelve questions make four rounds of three. Each round is sorted before it is compared,
  // because the order inside a round is free.
  for (std::size_t i = 0; i + 3 <= 12; i += 3) {
    std::vector<std::string> three(visit.answers.begin() + i, visit.answers.begin() + i + 3);
    std::sort(three.begin(), three.end());
    EXPECT_EQ(three, (std::vector<std::string>{"A", "B", "C"})) << "from question " << i;
  }
}

TEST(PracticeSettings, TheDemonstrationPlaysAsAlways) {
  testing::Machine plain;
  plain.RunProgramUntil(700);
  testing::Machine practising;
  // The options are set before the program starts, and these are narrow enough to change a lesson
  // that obeyed them.
  practising.program->launch.practice = {.letters = 0b11, .numbers_up_to = 3, .hold_level = true};
  practising.RunProgramUntil(700);
  // Proves that the demonstration ran in this time. Otherwise two empty traces would compare as
  // equal.
  ASSERT_FALSE(plain.trace.Named("demo").empty());
  EXPECT_EQ(practising.trace.Named("question"), plain.trace.Named("question"));
  EXPECT_EQ(practising.trace.Named("show"), plain.trace.Named("show"));
  EXPECT_EQ(practising.trace.Named("key"), plain.trace.Named("key"));
}

TEST(PracticeSettings, ValuesAreReadAndRefusedWithWhatIsWanted) {
  struct Case {
    const char* name;
    const char* value;
    bool taken;
    const char* text;  // as --show-settings and a recording write it
  } cases[] = {
      {"letters", "ABC", true, "ABC"},
      {"letters", "c, a b", true,
       "AC"
       "B"},
      {"letters", "zz", false, ""},
      {"letters", "A", false, ""},
      {"letters", "A1", false, ""},
      {"letters", "", false, ""},
      {"letters", "ÄB", false, ""},
      {"numbers-up-to", "3", true, "3"},
      {"numbers-up-to", "20", true, "20"},
      {"numbers-up-to", "2", false, ""},
      {"numbers-up-to", "21", false, ""},
      {"numbers-up-to", "5.0", false, ""},
      {"hold-level", "true", true, "true"},
      {"hold-level", "maybe", false, "false"},
  };
  for (const Case& c : cases) {
    // Fresh settings for each case, so a refused value must leave the default text: empty for
    // letters and numbers, false for the held level.
    host::GentleSettings settings;
    // An empty answer means that the value was taken; otherwise it says what is wanted. Letters
    // need at least two different ones, in either case and with commas or spaces between, so "zz"
    // is refused like "A". The number limit runs from 3 to 20.
    const std::string want = host::ApplyGentleSetting(settings, c.name, c.value);
    EXPECT_EQ(want.empty(), c.taken) << c.name << " = " << c.value;
    std::string text = c.text;
    // The letters come back in alphabetical order, so the expected text is sorted to match: "ACB"
    // becomes "ABC".
    if (std::string(c.name) == "letters" && c.taken) std::sort(text.begin(), text.end());
    EXPECT_EQ(host::GentleSettingText(settings, c.name), text) << c.name << " = " << c.value;
  }
}

TEST(PracticeSettings, TheStripSaysWhatIsPractised) {
  struct Case {
    PracticeOptions practice;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{.letters = 0b111}, "Letters: A B C"},
      {{.numbers_up_to = 5}, "numbers up to 5"},
      {{.letters = 0b101, .numbers_up_to = 12, .hold_level = true},
       "Letters: A C, numbers up to 12, the Level held"},
  };
  // Options at their defaults add no text, and the others are joined by commas. 0b101 has bits 0
  // and 2 set and so names A and C without B.
  for (const Case& c : cases) EXPECT_EQ(host::PracticeText(c.practice), c.text);
}

}  // namespace
}  // namespace bj
