// SPDX-License-Identifier: GPL-3.0-or-later
// The events the program tells the world around it beside the trace's: the
// sound switch, the Level, every judged answer and Letters' hints. The
// adults' strip and the parents' report rely on them; the trace file
// leaves them out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/activity_id.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Event;
using testing::LessonChild;
using testing::LessonMachine;

// The events that the trace file leaves out, as "name:value" for short.
std::vector<std::string> OwnEvents(const testing::Machine& m) {
  std::vector<std::string> out;
  for (const Event& e : m.trace.events) {
    if (e.ev == "sound") out.push_back("sound:" + std::to_string(e.As<event::Sound>().off));
    if (e.ev == "level") out.push_back("level:" + std::to_string(e.As<event::Level>().level));
    if (e.ev == "hint") out.push_back("hint:" + std::to_string(e.As<event::Hint>().id));
    if (e.ev == "answer") {
      const event::Answer& answer = e.As<event::Answer>();
      out.push_back("answer:" + std::to_string(answer.right) + ":" + answer.typed);
    }
  }
  return out;
}

TEST(ProgramEvents, TheMenuTellsTheSoundSwitchAndEveryLevel) {
  testing::Machine m;
  for (const auto& [at, key] : std::vector<std::pair<double, std::string>>{
           {1, "s"}, {3, "s"}, {5, "9"}, {7, "9"}, {9, "9"}})
    m.TypeAfterMenu(at, key);
  m.RunProgramUntil(60);
  EXPECT_EQ(OwnEvents(m),
            (std::vector<std::string>{"sound:1", "sound:0", "level:2", "level:3", "level:1"}));
}

// A wrong key is told with the key typed, the right answer whole once it
// is all typed; the question named is the lesson's.
TEST(ProgramEvents, EveryLessonTellsAWrongKeyThenTheWholeRightAnswer) {
  for (const ActivityId lesson : {ActivityId::kMatch, ActivityId::kLetters, ActivityId::kAlphabet,
                                  ActivityId::kCount, ActivityId::kSequence, ActivityId::kAdd}) {
    SCOPED_TRACE(static_cast<int>(lesson));
    LessonMachine m;
    LessonChild child(m, [&](int n, const std::string& answer) -> std::vector<std::string> {
      if (n > 0) return {"return"};
      // Match takes only 1, 2 and 3.
      const std::string wrong = answer[0] >= 'A'               ? LessonChild::WrongLetter(answer)
                                : lesson == ActivityId::kMatch ? (answer == "1" ? "2" : "1")
                                                               : LessonChild::WrongDigit(answer[0]);
      std::vector<std::string> keys = {wrong};
      for (const std::string& key : LessonChild::Keys(0, answer, 1)) keys.push_back(key);
      return keys;
    });
    ASSERT_TRUE(m.Visit(static_cast<int>(lesson), 600));
    ASSERT_FALSE(child.answers().empty());
    const std::string answer = child.answers()[0];
    std::vector<Event> answers = m.trace.Named("answer");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].As<event::Answer>().id, static_cast<int>(lesson));
    EXPECT_FALSE(answers[0].As<event::Answer>().right);
    EXPECT_NE(answers[0].As<event::Answer>().typed, answer.substr(0, 1));
    EXPECT_TRUE(answers[1].As<event::Answer>().right);
    EXPECT_EQ(answers[1].As<event::Answer>().typed, answer);
  }
}

TEST(ProgramEvents, LettersTellsTheHintAtTheSecondWrongKey) {
  LessonMachine m;
  LessonChild child(m, [&](int n, const std::string& answer) -> std::vector<std::string> {
    if (n > 0) return {"return"};
    const std::string wrong = LessonChild::WrongLetter(answer);
    return {wrong, wrong, LessonChild::SmallLetter(answer)};
  });
  ASSERT_TRUE(m.Visit(static_cast<int>(ActivityId::kLetters), 600));
  std::vector<std::string> told;
  for (const Event& e : m.trace.events) {
    if (e.ev == "answer") told.push_back("answer:" + std::to_string(e.As<event::Answer>().right));
    if (e.ev == "hint") told.push_back("hint");
  }
  EXPECT_EQ(told, (std::vector<std::string>{"answer:0", "answer:0", "hint", "answer:1"}));
}

}  // namespace
}  // namespace bj
