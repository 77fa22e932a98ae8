// SPDX-License-Identifier: GPL-3.0-or-later
// Letters: which letters are asked, which keys answer them, the three
// replies to wrong keys, the reward after every fifth right answer, and
// the way back to the menu.
#include <gtest/gtest.h>

#include <set>

#include "activities/letters_screen.h"
#include "services/demo_keys.h"
#include "shell/demo.h"
#include "sound/tones.h"
#include "sound/tunes.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Event;
using testing::LessonChild;
using testing::LessonMachine;
using Keys = std::vector<std::string>;

constexpr int kLetters = testing::IdOf(ActivityId::kLetters);

TEST(LettersChoice, TheFirst26LettersOfAVisitAreAllDifferent) {
  for (const int start : {0, 77, 200}) {
    LessonMachine m;
    m.p().input.RandomCursor = static_cast<uint8_t>(start);
    LessonChild child(m, LessonChild::RightAnswers(27), LessonChild::kAtOnce);
    ASSERT_TRUE(m.Visit(kLetters));
    const std::vector<std::string>& answers = child.answers();
    ASSERT_GE(answers.size(), 27u);
    const std::set<std::string> first26(answers.begin(), answers.begin() + 26);
    EXPECT_EQ(first26.size(), 26u) << "start " << start;
    for (const std::string& a : answers) {
      ASSERT_EQ(a.size(), 1u);
      EXPECT_TRUE(a[0] >= 'A' && a[0] <= 'Z') << a;
    }
  }
}

TEST(LettersKeys, CapitalsAndSmallLettersAnswerAndOtherKeysAreSilent) {
  struct Case {
    const char* name;
    Keys (*keys)(const std::string& answer);
    std::vector<int> tunes;  // from the first question to the second
  };
  const Case cases[] = {
      {"capital", [](const std::string& a) { return Keys{a}; }, {26}},
      {"small letter",
       [](const std::string& a) { return Keys{LessonChild::SmallLetter(a)}; },
       {26}},
      {"keys that are not letters",
       [](const std::string& a) { return Keys{"1", "[", " ", "?", "f1", "left", "backspace", a}; },
       {26}},
      {"a wrong letter first",
       [](const std::string& a) {
         return Keys{LessonChild::WrongLetter(a), a};
       },
       {27, 26}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LessonMachine m;
    LessonChild child(
        m,
        [&](int index, const std::string& answer) {
          return index == 0 ? c.keys(answer) : Keys{"return"};
        },
        LessonChild::kAtOnce);
    ASSERT_TRUE(m.Visit(kLetters));
    ASSERT_EQ(child.answers().size(), 2u);  // the first letter was answered
    EXPECT_EQ(testing::Numbers(testing::EventsBetween(m, 0, 1, "tune")), c.tunes);
    EXPECT_EQ(m.p().letters.right_answers, 1);
  }
}

// Where the Letters screen puts things, in bytes and lines.
constexpr int kRightLetter2X = 56;  // half column 28
constexpr int kRightLetter2Line = 136;
constexpr int kLowerRightX = 48;  // picture column code 16
// Lines of the lower-right picture that no other picture and no letter
// covers.
constexpr int kLowerRightBandLine = 112;
constexpr int kLowerRightBandLines = 24;

std::vector<uint8_t> LowerRightBand(const uint8_t* surface) {
  return testing::Block(surface, kLowerRightX, kLowerRightBandLine, 22, kLowerRightBandLines);
}

std::vector<uint8_t> RightLetter2(const uint8_t* surface) {
  return testing::Block(surface, kRightLetter2X, kRightLetter2Line, 4);
}

// Each wrong key shows picture 1 at lower right and then picture 0 again;
// the second blinks the capital four times on the screen and leaves it
// gone; the third and every later one leave it standing.
TEST(LettersWrongKeys, PictureOneThenZeroThenTheBlinkThenTheSteadyHint) {
  struct Case {
    int wrong_keys;
    // On the screen, over the whole visit: each wrong key after the blink
    // hides it under picture 1 and brings it back.
    int capital_appearances;
    bool capital_at_the_end;
    int wrong_tries;
  };
  const Case cases[] = {
      {1, 0, false, 1},
      {2, 4, false, 2},
      {3, 5, true, 2},
      {4, 6, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.wrong_keys << " wrong keys");
    LessonMachine m;
    Program& p = m.p();
    // Far enough apart that each reply is over before the next key.
    LessonChild child(m,
                      [&](int, const std::string& answer) {
                        Keys keys(c.wrong_keys, LessonChild::WrongLetter(answer));
                        keys.push_back("return");
                        return keys;
                      },
                      {1, 8});
    std::vector<uint8_t> capital, picture0, picture1;
    std::vector<int> lower_right;  // which picture each shown page has there
    child.observe = [&](int, Program& q) {
      capital = testing::CharPixels(q, static_cast<uint8_t>(child.answers().back()[0]));
      const auto lower_right_picture = [&](uint8_t index) {
        return testing::Drawn(q, kLowerRightX, kLowerRightBandLine, 22, kLowerRightBandLines,
                              [&] { DrawLettersPicture(q, index, LettersPlace::kLowerRight); });
      };
      picture0 = lower_right_picture(0);
      picture1 = lower_right_picture(1);
      m.trace.on_event = [&](const Event& e) {
        if (e.ev != "show") return;
        const auto band = LowerRightBand(q.pc.Video());
        lower_right.push_back(band == picture0 ? 0 : band == picture1 ? 1 : -1);
      };
    };
    int appearances = 0;
    bool shown = false;
    const auto watch = m.Watching([&](platform::Pc& pc) {
      if (capital.empty()) return;
      const bool now = RightLetter2(pc.Video()) == capital;
      if (now && !shown) ++appearances;
      shown = now;
    });
    ASSERT_TRUE(m.Visit(kLetters));
    ASSERT_NE(picture0, picture1) << "the artwork's pictures 0 and 1 cannot be told apart";
    std::vector<int> expected;
    for (int i = 0; i < c.wrong_keys; ++i) expected.insert(expected.end(), {1, 0});
    EXPECT_EQ(lower_right, expected);
    EXPECT_EQ(appearances, c.capital_appearances);
    EXPECT_EQ(shown, c.capital_at_the_end);
    EXPECT_EQ(p.letters.wrong_tries, c.wrong_tries);
    EXPECT_EQ(p.display.HalfColumnMode, 0);
  }
}

int StepHz(int step) {
  return FrequencyTable[ScaleTable[step]];
}

// The reward after the fifth right answer: 17 frames, each shown and
// followed by its one-unit note, rising through the scale.
std::vector<std::string> RewardEvents() {
  // The capital shown, the right-answer jingle.
  std::vector<std::string> out = {"show 0", "tone 392 4", "tone 523 12"};
  for (int step = 0; step < 17; ++step) {
    out.push_back("show 0");
    out.push_back("tone " + std::to_string(StepHz(step)) + " 1");
  }
  out.push_back("show 0");  // the next letter
  return out;
}

std::vector<std::string> ShowsAndTones(const testing::Machine& m, int from) {
  std::vector<std::string> out;
  int questions = -1;
  for (const Event& e : m.trace.events) {
    if (e.ev == "question") ++questions;
    if (questions > from) break;
    if (questions < from) continue;
    if (e.ev == "show") out.push_back("show " + std::to_string(e.As<event::Show>().page));
    if (e.ev == "tone") {
      const event::Tone& tone = e.As<event::Tone>();
      out.push_back("tone " + std::to_string(tone.hz) + " " + std::to_string(tone.units));
    }
  }
  return out;
}

TEST(LettersReward, EveryFifthRightAnswerPlaysAllFramesAndNotesEvenAfterWrongKeys) {
  LessonMachine m(/*sound=*/true);
  // The first letter's right key 2 s after a wrong one.
  LessonChild child(m,
                    [](int index, const std::string& answer) {
                      if (index >= 10) return Keys{"return"};
                      if (index == 0) return Keys{LessonChild::WrongLetter(answer), answer};
                      return Keys{answer};
                    },
                    {0, 2});
  ASSERT_TRUE(m.Visit(kLetters));
  ASSERT_EQ(child.answers().size(), 11u);
  // The fifth and the tenth right answer; the late answer to the first
  // letter counted.
  EXPECT_EQ(ShowsAndTones(m, 4), RewardEvents());
  EXPECT_EQ(ShowsAndTones(m, 9), RewardEvents());
  // Any other right answer: the jingle, the cleared place, the next letter.
  EXPECT_EQ(ShowsAndTones(m, 5),
            (std::vector<std::string>{"show 0", "tone 392 4", "tone 523 12", "show 0", "show 0"}));
}

TEST(LettersReward, TheScriptHasSeventeenStepsRisingThroughTheScale) {
  ASSERT_EQ(LettersRewardScript.size(), 17u);
  const std::set<int> frames = {1, 2, 3, 4, 5, 7, 9};
  for (size_t i = 0; i < LettersRewardScript.size(); ++i) {
    EXPECT_EQ(LettersRewardScript[i].degree, i);
    EXPECT_TRUE(frames.count(LettersRewardScript[i].frame)) << i;
  }
  EXPECT_EQ(LettersRewardScript.back().frame, 9);
}

// Leaving right after the hints: the menu is drawn again as it was when
// Letters was chosen.
TEST(LettersReturn, TheMenuComesBackDrawnNormallyAfterTheHints) {
  testing::Machine m;
  std::array<Surface, 2> menu_before{};
  m.trace.on_event = [&](const Event& e) {
    if (e.ev == "activity" && e.As<event::Activity>().enter)
      menu_before = m.program->display.ScreenPage;
  };
  // Two wrong keys (the second brings the blink), then Return.
  LessonChild child(
      m,
      [](int, const std::string& answer) {
        return Keys{LessonChild::WrongLetter(answer), LessonChild::WrongLetter(answer), "return"};
      },
      {1, 8});
  m.TypeAfterMenu(1, "4");
  m.RunProgramUntil(60);
  ASSERT_EQ(m.trace.menus, 2);
  EXPECT_EQ(m.program->display.HalfColumnMode, 0);
  EXPECT_TRUE(m.program->display.ScreenPage == menu_before);
}

// The demonstration reaches Letters with the cursor where Match left it
// (188); its six keys hold one wrong one.
TEST(LettersDemonstration, TheScriptedAnswersFitTheQuestions) {
  LessonMachine m(/*sound=*/true);
  Program& p = m.p();
  LessonChild child(m, nullptr);
  p.input.DemoActive = true;
  p.input.DemoPointer = static_cast<uint16_t>(DemoScript().find("...B...T"));
  p.input.RandomCursor = 188;
  ASSERT_TRUE(m.Visit(kLetters));
  const std::vector<std::string>& answers = child.answers();
  ASSERT_GE(answers.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(answers.begin(), answers.begin() + 5),
            (std::vector<std::string>{"B", "T", "L", "X", "Z"}));
  const std::vector<int> tunes = testing::Tunes(m);
  EXPECT_EQ(std::count(tunes.begin(), tunes.end(), kWrongJingle), 1);
}

}  // namespace
}  // namespace bj
