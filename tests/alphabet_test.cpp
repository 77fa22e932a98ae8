// SPDX-License-Identifier: GPL-3.0-or-later
// Alphabet: the rows (length, columns, gap, letters), the first letter
// that never repeats, the stages and jingles of a round, its flash, and
// the difficulty steps.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "activities/alphabet_row.h"
#include "services/demo_keys.h"
#include "shell/demo.h"
#include "sound/tunes.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Asked;
using testing::EventsBetween;
using testing::FaultlessRounds;
using testing::LessonChild;
using testing::LessonMachine;
using testing::Numbers;
using testing::Then;
using Keys = std::vector<std::string>;

constexpr int kAlphabet = testing::IdOf(ActivityId::kAlphabet);

// Many rows at each DifficultyIndex, drawn on page 0: the letters at their
// columns with "?" at the gap, the gap where the index puts it, no "Z",
// and never the same first letter twice in a row.
TEST(AlphabetRow, LettersColumnsAndGapsAtEveryDifficulty) {
  struct Case {
    uint8_t difficulty;
    int letters;
    int first_column;
    std::set<int> gaps;
  };
  const Case cases[] = {
      {0, 4, 6, {3}},          {1, 4, 6, {2}},          {2, 4, 6, {1}},        {3, 4, 6, {0}},
      {4, 4, 6, {0, 1, 2, 3}}, {5, 4, 6, {0, 1, 2, 3}}, {6, 3, 7, {2}},        {7, 3, 7, {1}},
      {8, 3, 7, {0}},          {9, 3, 7, {0, 1, 2}},    {10, 3, 7, {0, 1, 2}}, {11, 2, 8, {1}},
      {12, 2, 8, {0}},         {13, 2, 8, {0, 1}},      {14, 2, 8, {0, 1}},
  };
  LessonMachine m;
  Program& p = m.p();
  std::map<uint8_t, std::vector<uint8_t>> glyphs;
  for (uint8_t ch = 'A'; ch <= 'Z'; ++ch) glyphs[ch] = testing::CharPixels(p, ch);
  glyphs['?'] = testing::CharPixels(p, '?');
  const uint8_t* page = p.display.ScreenPage[0].data();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "difficulty " << int(c.difficulty));
    std::set<int> gaps;
    p.alphabet.DifficultyIndex = c.difficulty;
    for (int start = 0; start < 256; start += 5) {
      p.input.RandomCursor = static_cast<uint8_t>(start);
      for (int n = 0; n < 3; ++n) {
        const uint8_t previous = p.alphabet.previous_first_letter;
        SetTarget(p, 0);
        MakeAlphabetRow(p);
        const int gap = p.alphabet.gap;
        gaps.insert(gap);
        ASSERT_LT(gap, c.letters);
        const int first = p.alphabet.expected_key - 'A' - gap;
        EXPECT_NE(first, previous);
        EXPECT_LE(first + c.letters - 1, 'Y' - 'A');
        EXPECT_EQ(p.alphabet.column, c.first_column + 2 * gap);
        for (int i = 0; i < c.letters; ++i) {
          const uint8_t ch = i == gap ? '?' : static_cast<uint8_t>('A' + first + i);
          EXPECT_EQ(testing::CharAt(page, c.first_column + 2 * i, kAlphabetRow), glyphs[ch])
              << "place " << i;
        }
      }
    }
    EXPECT_EQ(gaps, c.gaps);
  }
}

// First letter of the row asked by question `index`, seen at the time.
int FirstLetter(const Program& p) {
  return p.alphabet.expected_key - 'A' - p.alphabet.gap;
}

TEST(AlphabetRow, TheFirstLetterNeverRepeatsAcrossQuestionsAndRounds) {
  LessonMachine m;
  LessonChild child(m, LessonChild::RightAnswers(200), LessonChild::kAtOnce);  // 40 rounds
  std::vector<int> firsts;
  child.observe = [&](int, Program& p) { firsts.push_back(FirstLetter(p)); };
  ASSERT_TRUE(m.Visit(kAlphabet));
  ASSERT_EQ(firsts.size(), 201u);
  for (size_t i = 1; i < firsts.size(); ++i) EXPECT_NE(firsts[i], firsts[i - 1]) << i;
}

// Whatever the previous visit left, a new visit's first picture set is
// not set 0 and its first row does not start with "A".
TEST(AlphabetEntry, TheFirstSetIsNeverZeroAndTheFirstRowNeverStartsWithA) {
  LessonMachine m;
  Program& p = m.p();
  LessonChild child(m, LessonChild::RightAnswers(0), LessonChild::kAtOnce);
  std::set<int> first_sets, first_letters;
  child.observe = [&](int, Program& q) {
    first_sets.insert((q.display.PictureNumber - 1) / 6);
    first_letters.insert(FirstLetter(q));
  };
  for (int start = 0; start < 256; ++start) {
    p.alphabet.previous_set = 7;
    p.alphabet.previous_first_letter = 9;
    p.input.RandomCursor = static_cast<uint8_t>(start);
    ASSERT_TRUE(m.Visit(kAlphabet));
  }
  EXPECT_FALSE(first_sets.count(0));
  EXPECT_FALSE(first_letters.count(0));
  EXPECT_TRUE(first_sets.count(7));  // the previous visit's choice does not count
  EXPECT_TRUE(first_letters.count(9));
  EXPECT_LT(*first_sets.rbegin(), 26);
}

TEST(AlphabetRounds, StagesGrowOnlyForFirstTryAnswersAndFaultlessRoundsRaiseTheDifficulty) {
  struct Case {
    const char* name;
    uint16_t level;
    int questions;
    bool wrong_first;  // a wrong letter before the right one on question 0
    std::vector<Asked> asked;
  };
  const Case cases[] = {
      {"faultless", 0, 11, false, Then(FaultlessRounds(0, 2, 14), {{2, 0}})},
      {"wrong then right on the first question", 0, 12, true,
       Then(Then({{0, 0}}, FaultlessRounds(0, 1, 14)), Then(FaultlessRounds(0, 1, 14), {{1, 0}}))},
      {"level 2", 1, 6, false, Then(FaultlessRounds(4, 1, 14), {{5, 0}})},
      {"level 3 up to the cap", 2, 36, false, Then(FaultlessRounds(9, 7, 14), {{14, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LessonMachine m;
    m.p().lesson.LevelIndex = c.level;
    LessonChild child(
        m,
        [&](int index, const std::string& answer) {
          if (index >= c.questions - 1) return Keys{"return"};
          Keys keys;
          if (index == 0 && c.wrong_first) keys.push_back(LessonChild::WrongLetter(answer));
          keys.push_back(LessonChild::SmallLetter(answer));  // small letters are capitals
          return keys;
        },
        LessonChild::kAtOnce);
    std::vector<Asked> asked;
    child.observe = [&](int, Program& p) {
      asked.push_back({p.alphabet.DifficultyIndex, p.display.PictureSetIndex});
    };
    ASSERT_TRUE(m.Visit(kAlphabet));
    EXPECT_EQ(asked, c.asked);
  }
}

// A counted answer: one jingle for the key and one for the stage; a late
// answer only the first; the fifth ends with the flash of pictures 5 and
// 4 left on page 1, a tune and the next round.
TEST(AlphabetRounds, JinglesPerAnswerAndTheFlashThatEndsOnPageOne) {
  LessonMachine m;
  LessonChild child(
      m,
      [](int index, const std::string& answer) {
        if (index >= 6) return Keys{"return"};
        if (index == 1) return Keys{LessonChild::WrongLetter(answer), answer};
        return Keys{answer};
      },
      LessonChild::kAtOnce);
  ASSERT_TRUE(m.Visit(kAlphabet));
  ASSERT_EQ(child.answers().size(), 7u);
  EXPECT_EQ(Numbers(EventsBetween(m, 0, 1, "tune")), (std::vector<int>{26, 26}));
  EXPECT_EQ(Numbers(EventsBetween(m, 1, 2, "tune")), (std::vector<int>{27, 26}));
  const std::vector<int> last = Numbers(EventsBetween(m, 5, 6, "tune"));
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[0], 26);
  EXPECT_EQ(last[1], 26);
  EXPECT_LT(last[2], 26);
  // The flash, then the next round's frame and the next row, both on page 0.
  EXPECT_EQ(Numbers(EventsBetween(m, 5, 6, "show")), (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 0}));
}

// The demonstration reaches Alphabet with the cursor where Letters left it
// (195).
TEST(AlphabetDemonstration, TheScriptedAnswersFitTheQuestions) {
  LessonMachine m(/*sound=*/true);
  Program& p = m.p();
  LessonChild child(m, nullptr);
  p.input.DemoActive = true;
  p.input.DemoPointer = static_cast<uint16_t>(DemoScript().find("...V...K"));
  p.input.RandomCursor = 195;
  ASSERT_TRUE(m.Visit(kAlphabet));
  const std::vector<std::string>& answers = child.answers();
  ASSERT_GE(answers.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(answers.begin(), answers.begin() + 5),
            (std::vector<std::string>{"V", "K", "J", "Y", "J"}));
  EXPECT_EQ(m.trace.Named("tune").front().As<event::Tune>().number, kRightJingle);
}

}  // namespace
}  // namespace bj
