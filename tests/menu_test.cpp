// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its keys, the level, the sound switch and the attract
// countdown.
#include <gtest/gtest.h>

#include "sound/tones.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Event;
using testing::IdOf;
using testing::Machine;

// Events of one kind that come after the first menu.
std::vector<Event> AfterMenu(const Machine& m, const std::string& ev) {
  std::vector<Event> out;
  bool menu = false;
  for (const Event& e : m.trace.events) {
    if (e.ev == "menu") menu = true;
    if (menu && e.ev == ev) out.push_back(e);
  }
  return out;
}

int StepHz(int step) {
  return FrequencyTable[ScaleTable[step]];
}

TEST(Menu, KeysMoveTheHighlightAndSoundTheirNotes) {
  struct Case {
    std::vector<std::string> keys;
    int selected;
    std::vector<int> tone_hz;  // every tone after the menu, in order
  } cases[] = {
      {{"up"}, 0, {}},             // Up on "1 Draw": nothing
      {{"down"}, 1, {StepHz(3)}},  // to "2 Names"
      {{"down", "down", "up"}, 1, {StepHz(3), StepHz(4), StepHz(3)}},
      {{"left", "right", "f1", "x", "0"}, 0, {}},   // keys that mean nothing
      {{"9", "down"}, 8, {StepHz(10), StepHz(2)}},  // "9" moves to Level and sets 2
      {{"s"}, 0, {440}},
      {{"S", "S"}, 0, {440, 440}},
  };
  for (const Case& c : cases) {
    Machine m;
    double t = 0.5;
    for (const std::string& k : c.keys) m.TypeAfterMenu(t += 0.5, k);
    m.RunProgramUntil(40);
    EXPECT_EQ(m.program->shell.SelectedItem, c.selected) << c.keys.front();
    std::vector<int> hz;
    for (const Event& e : AfterMenu(m, "tone"))
      hz.push_back(static_cast<int>(e.As<event::Tone>().hz));
    EXPECT_EQ(hz, c.tone_hz) << c.keys.front();
  }
}

TEST(Menu, SoundKeyTogglesAndItsNoteSoundsBothWays) {
  Machine m;
  m.TypeAfterMenu(1, "s");
  m.RunProgramUntil(30);
  EXPECT_EQ(m.program->sound.SoundOff, 1);
  EXPECT_EQ(AfterMenu(m, "tone").size(), 1u);
}

TEST(Menu, LevelCyclesOneTwoThreeOneWithTheNotesOfSteps2_4_0) {
  Machine m;
  m.TypeAfterMenu(1, "9");  // moves to Level (its note) and sets Level 2
  m.TypeAfterMenu(2, "space");
  m.TypeAfterMenu(3, "space");
  m.RunProgramUntil(40);
  EXPECT_EQ(m.program->lesson.LevelIndex, 0);
  std::vector<int> hz;
  for (const Event& e : AfterMenu(m, "tone"))
    hz.push_back(static_cast<int>(e.As<event::Tone>().hz));
  EXPECT_EQ(hz, (std::vector<int>{StepHz(10), StepHz(2), StepHz(4), StepHz(0)}));
}

TEST(Menu, ADigitSelectsAndStartsItsActivityAndTheMenuComesBackWithTheMarkerThere) {
  Machine m;
  m.TypeAfterMenu(1, "3");
  m.TypeAfterMenu(5, "return");
  m.RunProgramUntil(60);
  const std::vector<Event> acts = AfterMenu(m, "activity");
  ASSERT_GE(acts.size(), 2u);
  EXPECT_EQ(acts[0].As<event::Activity>().id, IdOf(ActivityId::kMatch));
  EXPECT_TRUE(acts[0].As<event::Activity>().enter);
  EXPECT_FALSE(acts[1].As<event::Activity>().enter);
  EXPECT_EQ(m.program->shell.SelectedItem, 2);
  EXPECT_EQ(m.trace.menus, 2);
}

// Backdrop flips (one ShowPage per 4,096 idle turns) from the first menu
// to the start of the demonstration.
int WrapsBeforeDemo(Machine& m) {
  int wraps = 0;
  bool menu = false;
  for (const Event& e : m.trace.events) {
    if (e.ev == "menu") menu = true;
    if (e.ev == "demo") return wraps;
    if (menu && e.ev == "show") ++wraps;
  }
  return -1;
}

TEST(Menu, TheDemonstrationStartsAtThe96thWrapWhenNothingIsPressed) {
  Machine m;
  m.RunProgramUntil(140);
  EXPECT_EQ(WrapsBeforeDemo(m), 96);
}

TEST(Menu, AfterAKeyTheDemonstrationNeeds256Wraps) {
  Machine m;
  m.TypeAfterMenu(50, "x");
  m.RunProgramUntil(400);
  // The key was taken between wrap 48 and 49; 256 more follow before it starts.
  const int wraps = WrapsBeforeDemo(m);
  EXPECT_GE(wraps, 256 + 40);
  EXPECT_LE(wraps, 256 + 60);
  int after_key = 0;
  bool key = false;
  for (const Event& e : m.trace.events) {
    if (e.ev == "key") key = true;
    if (e.ev == "demo") break;
    if (key && e.ev == "show") ++after_key;
  }
  EXPECT_EQ(after_key, 256);
}

TEST(Menu, WithNumLockOnTheFirstKeyIsSwallowedAndTheBackdropStopsUntilTheSecond) {
  Machine m;
  m.pc.SetNumLock(true);
  m.TypeAfterMenu(1, "down");
  m.TypeAfterMenu(20, "down");
  m.RunProgramUntil(40);
  EXPECT_EQ(m.program->shell.SelectedItem, 1);
  // No backdrop flip between the two keys: the loop waits inside ReadKey.
  int flips_between = 0;
  bool first = false;
  for (const Event& e : AfterMenu(m, "show")) {
    const double menu_t = m.trace.Named("menu").front().t;
    if (e.t > menu_t + 2 && e.t < menu_t + 20) ++flips_between;
    first = true;
  }
  EXPECT_TRUE(first);
  EXPECT_EQ(flips_between, 0);
}

}  // namespace
}  // namespace bj
