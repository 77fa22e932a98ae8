// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration: its script, its start and stop, and the whole first
// demonstration after start-up, whose typed answers fit the questions only
// when every activity draws exactly its random values.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "display/display_state.h"
#include "services/demo_keys.h"
#include "shell/demo.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Event;
using testing::IdOf;
using testing::Machine;

// Checks the demonstration from its script up to its effect on the whole program. Much of it works
// on a recorded trace: FirstDemonstration cuts the first demonstration out of it, and
// KeysThatDidNotFit matches the typed keys with the answers asked. The FirstDemo tests share one
// long run and read it without changing it. Where the state at a certain moment matters, a run
// first gives the time and a new machine is then run to that point, which relies on runs being
// repeatable.
TEST(DemoScript, Has534BytesWith192PausesAndEndsWithTheStar) {
  const std::string_view s = DemoScript();
  EXPECT_EQ(s.size(), 534u);
  EXPECT_EQ(std::count(s.begin(), s.end(), '.'), 192);
  EXPECT_EQ(s.back(), '*');
  // find gives the first star, so finding it at the last place also proves that there is no other.
  EXPECT_EQ(s.find('*'), s.size() - 1);
}

struct DemoRun {
  std::vector<Event> events;  // from the first demo start to its stop
  std::vector<int> activities;
  std::vector<Event> tunes_before_menu;
};

// One pass over the trace. Tunes are collected until the first menu event and the rest between the
// two demo events, neither of which is kept. If no demonstration started, events and activities
// stay empty.
DemoRun FirstDemonstration(Machine& m) {
  DemoRun run;
  bool in_demo = false;
  bool menu = false;
  for (const Event& e : m.trace.events) {
    if (e.ev == "menu") menu = true;
    if (!menu && e.ev == "tune") run.tunes_before_menu.push_back(e);
    if (e.ev == "demo") {
      if (e.As<event::Demo>().on && run.events.empty()) {
        in_demo = true;
        continue;
      }
      // Stops at the first end, so a later demonstration in the same trace adds nothing.
      if (!e.As<event::Demo>().on && in_demo) break;
    }
    if (!in_demo) continue;
    run.events.push_back(e);
    if (e.ev == "activity" && e.As<event::Activity>().enter)
      run.activities.push_back(e.As<event::Activity>().id);
  }
  return run;
}

// Walks each activity visit: the answer keys typed must spell the answers
// of the questions asked, in order. Returns the keys that did not fit, per
// activity.
std::map<int, int> KeysThatDidNotFit(const DemoRun& run) {
  std::map<int, int> misfits;
  int activity = -1;
  std::vector<std::string> answers;
  std::string typed;
  // Looks for the wanted characters in order and counts the typed ones it has to skip. Answers V
  // and K with keys V, X, K give one misfit, the X. Keys left over after the last answer are not
  // counted, nor are answers for which the keys ran out.
  const auto settle = [&] {
    if (activity < 0) return;
    std::size_t k = 0;
    for (const std::string& answer : answers) {
      for (const char want : answer) {
        while (k < typed.size() && typed[k] != want) {
          // The entry is created by the first misfit, so an activity without one is absent from
          // the result rather than listed with 0.
          ++misfits[activity];
          ++k;
        }
        if (k < typed.size()) ++k;
      }
    }
  };
  for (const Event& e : run.events) {
    if (e.ev == "activity") {
      if (e.As<event::Activity>().enter) {
        activity = e.As<event::Activity>().id;
        answers.clear();
        typed.clear();
      } else {
        // Matching waits for the leave event, when all the answers and keys of the visit have been
        // gathered.
        settle();
        activity = -1;
      }
    } else if (e.ev == "question" && activity >= 0) {
      answers.push_back(e.As<event::Question>().answer);
    } else if (e.ev == "key" && activity >= IdOf(ActivityId::kMatch)) {
      // Activities numbered below Match are left out. The range keeps digits and capitals and
      // drops keys without a character, such as the arrows, whose ch is 0.
      const uint8_t ch = e.As<event::Key>().ch;
      if (ch >= '0' && ch <= 'Z') typed += static_cast<char>(ch);
    }
  }
  return misfits;
}

// The run is long, so it is made once for the suite and kept in a static pointer. A test that
// changed the machine would disturb the others.
class FirstDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    machine_ = new Machine();
    machine_->RunProgramUntil(1500);
  }
  static void TearDownTestSuite() {
    delete machine_;
    machine_ = nullptr;
  }
  static Machine* machine_;
};
Machine* FirstDemo::machine_ = nullptr;

TEST_F(FirstDemo, TheTitlePlaysTunes19And21) {
  const DemoRun run = FirstDemonstration(*machine_);
  ASSERT_EQ(run.tunes_before_menu.size(), 2u);
  EXPECT_EQ(run.tunes_before_menu[0].As<event::Tune>().number, 19);
  EXPECT_EQ(run.tunes_before_menu[1].As<event::Tune>().number, 21);
}

TEST_F(FirstDemo, EntersEveryActivityInMenuOrder) {
  const DemoRun run = FirstDemonstration(*machine_);
  EXPECT_EQ(run.activities, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(FirstDemo, EveryTypedAnswerFitsExceptOneWrongKeyInLetters) {
  const DemoRun run = FirstDemonstration(*machine_);
  // Activity 3 has a single skipped key and the map has no other entry, so the keys matched
  // elsewhere fitted. The one wrong jingle, tune 27, must agree with it.
  EXPECT_EQ(KeysThatDidNotFit(run), (std::map<int, int>{{3, 1}}));
  int wrong_jingles = 0;
  for (const Event& e : run.events)
    wrong_jingles += e.ev == "tune" && e.As<event::Tune>().number == 27;
  EXPECT_EQ(wrong_jingles, 1);
}

TEST_F(FirstDemo, MatchAsksForThreeTwoOneOneOne) {
  const DemoRun run = FirstDemonstration(*machine_);
  std::vector<std::string> match;
  for (const Event& e : run.events) {
    if (e.ev == "question" && e.As<event::Question>().id == IdOf(ActivityId::kMatch))
      match.push_back(e.As<event::Question>().answer);
  }
  ASSERT_GE(match.size(), 5u);
  // Compares the first five questions; the size check above keeps resize from padding a shorter
  // list with empty strings.
  match.resize(5);
  EXPECT_EQ(match, (std::vector<std::string>{"3", "2", "1", "1", "1"}));
}

TEST_F(FirstDemo, EndsAtLevelThreeOnDrawAndComesBackEightWrapsLater) {
  double stopped_at = -1;
  for (const Event& e : machine_->trace.events) {
    if (e.ev == "demo" && !e.As<event::Demo>().on) {
      stopped_at = e.t;
      break;
    }
  }
  ASSERT_GT(stopped_at, 0);
  // The shared machine has long run past the stop, so a new one is run to just after it to read
  // the state left there.
  Machine again;
  again.RunProgramUntil(stopped_at + 1);
  EXPECT_EQ(again.program->lesson.LevelIndex, 2);
  EXPECT_EQ(again.program->shell.SelectedItem, 0);
  EXPECT_EQ(again.program->input.AttractCountdown, 248);

  int demo_events = 0;
  int wraps_between = 0;
  bool counting = false;
  for (const Event& e : machine_->trace.events) {
    if (e.ev == "demo") {
      ++demo_events;
      // The second demo event is the stop and the third is the next start; the shows between them
      // are counted.
      if (demo_events == 2) counting = true;
      if (demo_events == 3) break;
    }
    // The rebuilt menu's first ShowPage is not a wrap.
    if (counting && e.ev == "show") ++wraps_between;
  }
  ASSERT_GE(demo_events, 3);
  // One show for the rebuilt menu and eight for the wraps.
  EXPECT_EQ(wraps_between, 1 + 8);
}

// The key has two effects: it stops the demonstration and is still there for the menu to act on.
// That is why a second activity is entered, and why it must come later than the stop event.
TEST(Demo, ARealKeyStopsItAndActsOnTheRebuiltMenu) {
  // The demonstration starts about 100 s in; Draw is open a few seconds later.
  Machine run;
  run.TypeAfterMenu(104, "3");
  run.RunProgramUntil(140);
  std::vector<Event> acts;
  std::vector<Event> demos;
  for (const Event& e : run.trace.events) {
    if (e.ev == "activity" && e.As<event::Activity>().enter) acts.push_back(e);
    if (e.ev == "demo") demos.push_back(e);
  }
  ASSERT_GE(demos.size(), 2u);
  ASSERT_GE(acts.size(), 2u);
  EXPECT_EQ(acts[0].As<event::Activity>().id, IdOf(ActivityId::kDraw));  // the demonstration's own
  EXPECT_EQ(acts[1].As<event::Activity>().id,
            IdOf(ActivityId::kMatch));  // the "3" on the rebuilt menu
  EXPECT_GT(acts[1].t, demos[1].t);
  EXPECT_EQ(run.program->shell.SelectedItem, 2);
  EXPECT_FALSE(run.program->input.DemoActive);
}

TEST(Demo, AKeyDuringARunOfPausesActsOnlyWhenTheRunIsOver) {
  Machine m;
  m.RunUntil(60, [&](Program& p) {
    StartDemo(p);
    p.input.DemoPointer = static_cast<uint16_t>(DemoScript().find("...."));
    m.pc.PushKey({'x', 0x2D});
    try {
      ReadScriptedKey(p);
    } catch (const DemoStopped&) {
    }
  });
  // Stopped at once: the key was waiting before the run began.
  EXPECT_FALSE(m.program->input.DemoActive);

  Machine n;
  // Stays 0 if the second read does not throw, and the time check below then fails.
  platform::Cycles stopped_at = 0;
  n.RunUntil(60, [&](Program& p) {
    StartDemo(p);
    p.input.DemoPointer = static_cast<uint16_t>(DemoScript().find("...."));
    // The first read must sit out the whole run of pauses despite this key; the second read finds
    // it and throws. Four pauses of 0.25 s put that beyond 1 s.
    n.TypeAt(0.1, "x");  // typed during the first of four pauses
    const platform::Key key = ReadScriptedKey(p);
    EXPECT_EQ(key.ch, 0);  // the run ends in a Down arrow, handed out anyway
    EXPECT_EQ(key.scan, 0x50);
    try {
      ReadScriptedKey(p);
    } catch (const DemoStopped&) {
      stopped_at = n.pc.Now();
    }
  });
  EXPECT_GT(platform::SecondsFromCycles(stopped_at), 4 * 0.25);
  EXPECT_EQ(n.program->input.AttractCountdown, 248);
}

// All fields get values other than 0 first, so a reset can be told from a field that was left
// alone.
TEST(Demo, StartDemoResetsOnlyPointerCursorAndLevel) {
  Machine m;
  Program& p = *m.program;
  p.input.RandomCursor = 99;
  p.lesson.LevelIndex = 2;
  p.shell.SelectedItem = 5;
  p.sound.SoundOff = 1;
  p.sound.LastTune = 7;
  StartDemo(p);
  EXPECT_TRUE(p.input.DemoActive);
  EXPECT_EQ(p.input.DemoPointer, 0);
  EXPECT_EQ(p.input.RandomCursor, 0);
  EXPECT_EQ(p.lesson.LevelIndex, 0);
  EXPECT_EQ(p.shell.SelectedItem, 5);
  EXPECT_EQ(p.sound.SoundOff, 1);
  EXPECT_EQ(p.sound.LastTune, 7);
}

// Needs three machines: one stopped at 20, well before the demonstration starts, for the normal
// font; one run right through to learn when Add is entered; and one where a key is typed 3 after
// that time. The banks must then equal the normal ones.
TEST(Demo, AKeyDuringAddLeavesYAndZDrawnAsLetters) {
  Machine reference;
  reference.RunProgramUntil(20);
  const auto font = reference.program->display.banks;

  Machine m;
  m.RunProgramUntil(1500);
  // Find when the demonstration entered Add, then press a key there.
  double add_at = -1;
  for (const Event& e : m.trace.events) {
    if (e.ev == "activity" && e.As<event::Activity>().id == IdOf(ActivityId::kAdd) &&
        e.As<event::Activity>().enter) {
      add_at = e.t;
      break;
    }
  }
  ASSERT_GT(add_at, 0);
  Machine stop;
  stop.TypeAt(add_at + 3, "x");
  stop.RunProgramUntil(add_at + 30);
  EXPECT_FALSE(stop.program->input.DemoActive);
  EXPECT_EQ(stop.program->display.banks, font);
}

}  // namespace
}  // namespace bj
