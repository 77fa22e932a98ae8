// SPDX-License-Identifier: GPL-3.0-or-later
// The Count lesson: the numbers asked, where the objects stand and the
// notes they sound, the answers digit by digit, and the round's end.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "activities/count_lesson.h"
#include "display/pages.h"
#include "platform/keymap.h"
#include "services/random.h"
#include "sound/tones.h"
#include "sound/tunes.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Event;
using testing::LessonChild;
using testing::LessonMachine;
using testing::Tunes;

// Tests the counting lesson by calling its question and round functions on simulated machines and
// comparing the results with the screen and the trace. Numbers are drawn through RandomCursor: one
// test takes long runs of them, another sets the cursor to get a chosen number and then checks
// objects, question marks and tones together. Round tests answer through a LessonChild, whose
// policy decides which wrong keys come in. The entry test makes a visit that Return ends early.
constexpr int kCount = testing::IdOf(ActivityId::kCount);

// Two lookups: the scale step gives an index into FrequencyTable, which gives the pitch. The step
// is not checked against the table's size; this file uses 15 down to 7.
int StepHz(int step) {
  return FrequencyTable[ScaleTable[step]];
}

// The first cursor at which NextRandom AND 31 gives `value`.
uint8_t CursorFor(uint8_t value) {
  for (int i = 0; i < 256; ++i) {
    // The mask leaves 0 to 31, so a larger value is never found and the function falls back to 0.
    // That is a valid cursor too, which is why the caller asserts the count it got.
    if ((RandomTable[i] & 31) == value) return static_cast<uint8_t>(i);
  }
  return 0;
}

// Upper bounds are exclusive, so {0, 1, 4} allows 1, 2 and 3. The test takes 300 numbers in one
// run and examines them afterwards as a sequence.
TEST(Count, EachIndexAsksWithinItsRangeAndNeverTheSameNumberTwiceInARow) {
  struct Case {
    uint8_t index;
    int lower, upper;
  } cases[] = {{0, 1, 4}, {2, 3, 6}, {9, 1, 9}, {13, 10, 16}, {16, 20, 26}, {19, 1, 30}};
  for (const Case& c : cases) {
    LessonMachine m;
    std::vector<int> counts;
    m.RunUntil(600, [&](Program& p) {
      SetTarget(p, kTargetScreen);
      p.count.DifficultyIndex = c.index;
      for (int i = 0; i < 300; ++i) {
        AskCountQuestion(p);
        counts.push_back(p.count.count);
      }
    });
    std::set<int> seen;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      EXPECT_GE(counts[i], c.lower) << int{c.index};
      EXPECT_LT(counts[i], c.upper) << int{c.index};
      if (i > 0) {
        EXPECT_NE(counts[i], counts[i - 1]) << int{c.index} << " question " << i;
      }
      seen.insert(counts[i]);
    }
    // Together with the bounds above, the right number of different values proves that the whole
    // range was drawn.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.upper - c.lower)) << int{c.index};
  }
}

// Columns come in pairs that hold ten objects, 2 apart within a pair and 3 between pairs. More
// objects move the base column left: 8 up to ten, 5 up to twenty, 3 beyond. So 21 fills columns 3,
// 5, 8 and 10 and puts one object in 13.
TEST(Count, ObjectsFillColumnsOfFiveFromTheBaseColumnWithANoteByRow) {
  struct Case {
    uint8_t count;
    std::map<int, int> columns;  // column: objects in it, from row 19 up
  } cases[] = {
      {3, {{8, 3}}},
      {10, {{8, 5}, {10, 5}}},
      {11, {{5, 5}, {7, 5}, {10, 1}}},
      {20, {{5, 5}, {7, 5}, {10, 5}, {12, 5}}},
      {21, {{3, 5}, {5, 5}, {8, 5}, {10, 5}, {13, 1}}},
      {29, {{3, 5}, {5, 5}, {8, 5}, {10, 5}, {13, 5}, {15, 4}}},
  };
  constexpr uint8_t kCounted = 8;  // object kind 0
  for (const Case& c : cases) {
    LessonMachine m(/*sound=*/true);
    m.RunUntil(600, [&](Program& p) {
      SetTarget(p, kTargetScreen);
      // Index 19 allows 1 to 29, which covers all the counts in the table.
      p.count.DifficultyIndex = 19;
      p.count.object_kind = 0;
      p.input.RandomCursor = CursorFor(c.count);
      AskCountQuestion(p);
    });
    Program& p = *m.program;
    ASSERT_EQ(p.count.count, c.count);
    // Lists the columns used by any case, and 17, which none uses, so an object in a wrong column
    // fails too. Rows run 19, 17, 15, 13, 11.
    for (int column : {3, 5, 7, 8, 10, 12, 13, 15, 17}) {
      const int inColumn = c.columns.contains(column) ? c.columns.at(column) : 0;
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(testing::ShowsObject(p, m.pc.Video(), column, 19 - 2 * k, kCounted), k < inColumn)
            << int{c.count} << " at column " << column << " row " << 19 - 2 * k;
      }
    }
    EXPECT_TRUE(testing::ShowsChar(p, m.pc.Video(), 9, 7, '?'));
    EXPECT_TRUE(testing::ShowsChar(p, m.pc.Video(), 10, 7, c.count >= 10 ? '?' : ' '));
    std::vector<int> hz;
    for (const Event& e : m.trace.Named("tone"))
      hz.push_back(static_cast<int>(e.As<event::Tone>().hz));
    std::vector<int> expected;
    // A column sounds steps 15, 13, 11, 9, 7 from the bottom up, and the next column starts at 15
    // again; the eleventh object therefore sounds step 15.
    for (int i = 0; i < c.count; ++i) expected.push_back(StepHz(15 - 2 * (i % 5)));
    EXPECT_EQ(hz, expected) << int{c.count};
  }
}

// A round is five questions whether or not there was a fault; a wrong key just keeps the index
// from rising. The fifth answer is followed by the melody instead of a jingle, so a faultless
// round has four 26s.
TEST(Count, EveryRightAnswerCountsAndOnlyAFaultlessRoundRaisesTheIndexUpTo19) {
  const auto right = LessonChild::RightAnswers(99);
  // A wrong digit on the second question, before its answer.
  const auto wrongFirst = LessonChild::WrongDigitFirst(1);
  // A wrong units digit after the right tens digit on the second question.
  const auto wrongUnits = [](int n, const std::string& answer) {
    std::vector<std::string> keys = LessonChild::Keys(n, answer, 99);
    // For "13" the keys become 1, a wrong digit, 3. Index 13 asks for 10 to 15, so the second
    // question has two digits.
    if (n == 1 && answer.size() == 2)
      keys.insert(keys.begin() + 1, LessonChild::WrongDigit(answer[1]));
    return keys;
  };
  struct Case {
    const char* name;
    uint8_t index;
    LessonChild::Policy policy;
    uint8_t indexAfter;
    std::vector<int> jingles;  // the tunes before the round's melody
  } cases[] = {
      {"faultless", 9, right, 10, {26, 26, 26, 26}},
      {"wrong digit", 9, wrongFirst, 9, {26, 27, 26, 26, 26}},
      {"wrong units digit", 13, wrongUnits, 13, {26, 27, 26, 26, 26}},
      {"faultless below the cap", 18, right, 19, {26, 26, 26, 26}},
      {"faultless at the cap", 19, right, 19, {26, 26, 26, 26}},
  };
  for (const Case& c : cases) {
    LessonMachine m(/*sound=*/true);
    LessonChild child(m, c.policy);
    bool tensKept = false;
    const auto watch = m.Watching([&](platform::Pc& pc) {
      // While the wrong-answer jingle sounds, the accepted tens digit stays.
      const std::vector<Event> tunes = m.trace.Named("tune");
      // The size tests come first because the second answer does not exist until that question is
      // asked. The flag takes the latest look, and stops changing once another tune follows the
      // wrong jingle.
      if (!tunes.empty() && tunes.back().As<event::Tune>().number == kWrongJingle &&
          child.answers().size() == 2 && child.answers()[1].size() == 2) {
        tensKept = testing::ShowsChar(*m.program, pc.Video(), 9, 7,
                                      static_cast<uint8_t>(child.answers()[1][0])) &&
                   testing::ShowsChar(*m.program, pc.Video(), 10, 7, '?');
      }
    });
    const bool returned = m.RunUntil(600, [&](Program& p) {
      SetTarget(p, kTargetScreen);
      p.count.DifficultyIndex = c.index;
      PlayCountRound(p);
    });
    ASSERT_TRUE(returned) << c.name;
    EXPECT_EQ(child.answers().size(), 5u) << c.name;
    EXPECT_EQ(m.program->count.DifficultyIndex, c.indexAfter) << c.name;
    std::vector<int> tunes = Tunes(m);
    // Must hold before back() and pop_back(), which need a tune in the list.
    ASSERT_EQ(tunes.size(), c.jingles.size() + 1) << c.name;
    EXPECT_LT(tunes.back(), kMelodyCount) << c.name;  // no right jingle for the fifth
    tunes.pop_back();
    EXPECT_EQ(tunes, c.jingles) << c.name;
    if (std::string(c.name) == "wrong units digit") {
      EXPECT_TRUE(tensKept);
    }
  }
}

TEST(Count, EntryStartsFromTheLevelsIndex) {
  for (const auto& [level, index] : {std::pair{0, 0}, {1, 4}, {2, 9}}) {
    LessonMachine m(/*sound=*/true);
    m.Type(*platform::KeyFromName("return"));
    m.p().lesson.LevelIndex = static_cast<uint16_t>(level);
    // A value that no level starts from, so a visit that failed to set the index would show. The
    // waiting Return ends the visit before a round could raise it.
    m.p().count.DifficultyIndex = 17;
    m.Visit(kCount, 60);
    EXPECT_EQ(m.p().count.DifficultyIndex, index) << level;
  }
}

}  // namespace
}  // namespace bj
