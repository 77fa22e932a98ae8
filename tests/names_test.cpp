// SPDX-License-Identifier: GPL-3.0-or-later
// The Names activity: the name entry, the snake's path and draws, where
// the parade and the launch put the name, and Return during the show.
#include <gtest/gtest.h>

#include "activities/dispatch.h"
#include "activities/lesson.h"
#include "activities/names_show.h"
#include "display/pages.h"
#include "platform/keymap.h"
#include "services/demo_keys.h"
#include "services/random.h"
#include "shell/demo.h"
#include "sound/tones.h"
#include "support/every_layer.h"
#include "support/lesson_support.h"

namespace bj {
namespace {

using testing::Event;
using testing::Machine;
using testing::ShowsChar;

// Runs the parts of the Names activity on a simulated machine and compares the name buffer, the
// screen pages, the random cursor and the traced notes with values worked out separately here. The
// first tests call the entry, the snake, the parade and the launch directly, the later ones
// dispatch the whole activity, with ShowRun typing the keys and pressing Return at a chosen
// moment. Expected pitches come from the scale step looked up in the frequency table, and the
// random cursor serves as a count of draws.
int StepHz(int step) {
  return FrequencyTable[ScaleTable[step]];
}

// The length in units tells the notes apart: the snake and the rise use 1 unit, the parade walk 3.
std::vector<Event> TonesOf(const Machine& m, int units) {
  std::vector<Event> out;
  for (const Event& e : m.trace.Named("tone")) {
    if (e.As<event::Tone>().units == static_cast<unsigned>(units)) out.push_back(e);
  }
  return out;
}

// The length alone marks the end of the name; no terminator is written and later bytes keep their
// old values. The tests stay within 14 characters.
void SetName(Program& p, const std::string& name) {
  p.names.NameLength = static_cast<uint16_t>(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) p.names.NameBuffer[i] = name[i];
}

std::string NameOf(const Program& p) {
  return std::string(p.names.NameBuffer.begin(), p.names.NameBuffer.begin() + p.names.NameLength);
}

TEST(NamesEntry, TakesLettersAndSpacesWithTheirNotesAndEndsOnReturnOrAtFourteen) {
  struct Case {
    std::vector<std::string> keys;
    std::string name;
    // False where the entry is still waiting for a key when the time runs out, as after Return on
    // an empty name.
    bool ended;
    std::string row9;  // what row 9 shows from column 3 afterwards
    int keysLeft;
  } cases[] = {
      {{"return", "backspace", "b", "return"},
       "B",
       true,
       "B?",
       0},  // first Return, Backspace: nothing
      {{"backspace", "return"}, "", false, "?", 0},
      {{"a", "b", "backspace", "c", "return"}, "AC", true, "AC?", 0},
      {{"1", "-", "left", "f1", "?", "x", "return"}, "X", true, "X?", 0},  // other keys ignored
      {{"q", "space", "space", "return"}, "Q  ", true, "Q  ?", 0},
      {std::vector<std::string>(14, "a"), "AAAAAAAAAAAAAA", true, "AAAAAAAAAAAAAA", 0},
      {[] {
         // Fourteen letters end the entry without Return, so the fifteenth key must still be
         // waiting in the keyboard buffer.
         std::vector<std::string> keys(14, "z");
         keys.push_back("backspace");  // too late: the entry is over
         return keys;
       }(),
       "ZZZZZZZZZZZZZZ", true, "ZZZZZZZZZZZZZZ", 1},
  };
  for (const Case& c : cases) {
    Machine m;
    // The result is dereferenced unchecked, so the key names in the table must be ones KeyFromName
    // knows.
    for (const std::string& k : c.keys) m.Type(*platform::KeyFromName(k));
    const bool ended = m.RunUntil(20, [](Program& p) {
      testing::LoadStartUpData(p);
      SetTarget(p, kTargetScreen);
      EnterName(p);
    });
    Program& p = *m.program;
    const std::string label = c.keys.front() + "... " + c.name;
    EXPECT_EQ(ended, c.ended) << label;
    EXPECT_EQ(NameOf(p), c.name) << label;
    EXPECT_EQ(m.pc.KeysWaiting(), c.keysLeft) << label;
    for (std::size_t i = 0; i < c.row9.size(); ++i) {
      EXPECT_TRUE(
          ShowsChar(p, m.pc.Video(), static_cast<int>(3 + i), 9, static_cast<uint8_t>(c.row9[i])))
          << label << " column " << 3 + i;
    }
    // Each character typed sounds the step of its column.
    std::vector<int> hz;
    for (const Event& e : m.trace.Named("tone"))
      hz.push_back(static_cast<int>(e.As<event::Tone>().hz));
    std::vector<int> expected;
    // Replays the keys with a column that starts at 3. Backspace steps back silently, but never
    // below 3; letters and spaces sound their column and move on. So a, b, backspace, c expects
    // steps 3, 4 and 4.
    int column = 3;
    for (const std::string& k : c.keys) {
      if (k == "backspace" && column > 3) --column;
      // The size test keeps out names such as "f1" and "return", which begin with a letter.
      if (k.size() == 1 && std::isalpha(k[0])) expected.push_back(StepHz(column++));
      if (k == "space") expected.push_back(StepHz(column++));
      // Column 17 is 3 + 14: the name is full and later keys make no sound.
      if (column == 17) break;
    }
    EXPECT_EQ(hz, expected) << label;
  }
}

TEST(NamesSnake, FollowsItsDrawsWithinTheScreenAndSoundsTheSpaceItLeavesBehind) {
  struct Case {
    std::string name;
    uint8_t cursor;
  } cases[] = {{"W", 0}, {"ABC", 100}, {"ABCDEFGHIJKLMN", 200}, {"AB", 37}};
  // These two make sure that the chosen cursors really take the path over both edges; without them
  // the wrap rules could go untested.
  bool wrappedColumn = false;
  bool wrappedRow = false;
  for (const Case& c : cases) {
    Machine m;
    m.RunUntil(60, [&](Program& p) {
      testing::LoadStartUpData(p);
      SetTarget(p, kTargetScreen);
      SetName(p, c.name);
      p.input.RandomCursor = c.cursor;
      NameSnake(p);
    });
    const NamesState& n = m.program->names;
    // One draw is made for each of the 79 places after the first. The cursor is a byte and wraps:
    // from 200 it ends at 279 - 256 = 23.
    EXPECT_EQ(m.program->input.RandomCursor, static_cast<uint8_t>(c.cursor + 79)) << c.name;
    EXPECT_EQ(n.SnakeColumn[0], 6);
    EXPECT_EQ(n.SnakeRow[0], 8);
    bool right = true;
    for (int h = 1; h < 80; ++h) {
      // The cursor moves on before the table is read, so place h uses entry cursor + h. A value
      // whose low two bits are 0 swaps right and down, and the swap applies to this same step.
      if ((RandomTable[static_cast<uint8_t>(c.cursor + h)] & 3) == 0) right = !right;
      // Columns run from 2 to 17 and wrap; rows go down by 2 from 2 to 20 and wrap likewise. Only
      // the coordinate of the current direction changes.
      const int column = n.SnakeColumn[h - 1] == 17 ? 2 : n.SnakeColumn[h - 1] + 1;
      const int row = n.SnakeRow[h - 1] == 20 ? 2 : n.SnakeRow[h - 1] + 2;
      EXPECT_EQ(n.SnakeColumn[h], right ? column : n.SnakeColumn[h - 1]) << c.name << " " << h;
      EXPECT_EQ(n.SnakeRow[h], right ? n.SnakeRow[h - 1] : row) << c.name << " " << h;
      EXPECT_GE(n.SnakeColumn[h], 2);
      EXPECT_LE(n.SnakeColumn[h], 17);
      EXPECT_GE(n.SnakeRow[h], 2);
      EXPECT_LE(n.SnakeRow[h], 20);
      EXPECT_EQ(n.SnakeRow[h] % 2, 0);
      wrappedColumn |= right && n.SnakeColumn[h - 1] == 17;
      wrappedRow |= !right && n.SnakeRow[h - 1] == 20;
    }
    // Frames with the head beyond the name's length sound the column of
    // the space that wipes the place left behind: path places 1, 2, ...
    const std::vector<Event> notes = TonesOf(m, 1);
    const int length = static_cast<int>(c.name.size());
    // A longer name leaves fewer places to wipe: "ABC" gives 79 - 3 = 76 notes. The check is fatal
    // because the loop below indexes that many.
    ASSERT_EQ(notes.size(), static_cast<std::size_t>(79 - length)) << c.name;
    for (int i = 0; i < 79 - length; ++i) {
      EXPECT_EQ(static_cast<int>(notes[i].As<event::Tone>().hz), StepHz(n.SnakeColumn[i + 1]))
          << c.name << " note " << i;
    }
  }
  EXPECT_TRUE(wrappedColumn);
  EXPECT_TRUE(wrappedRow);
}

TEST(NamesShow, ParadeAndLaunchPutTheNameInTheirColumns) {
  struct Case {
    // The two rows centre the name with different rounding. An even length starts in the same
    // column in both; an odd one starts one column further right in the launch, as "ABC" does with
    // 8 and 9.
    std::string name;
    int paradeFirst;
    int launchFirst;
  } cases[] = {
      {"W", 9, 10}, {"AB", 9, 9}, {"ABC", 8, 9}, {"ABCDEFGHIJKLMN", 3, 3}, {"ABCDEFGHIJKLM", 3, 4},
  };
  for (const Case& c : cases) {
    Machine m;
    uint16_t first = 0;
    Surface paradePage0{};
    Surface paradePage1{};
    m.RunUntil(200, [&](Program& p) {
      testing::LoadStartUpData(p);
      p.sound.SoundOff = 1;
      SetTarget(p, kTargetScreen);
      SetName(p, c.name);
      // The parade returns its first column, which the launch takes to find the name it has to
      // move.
      first = NameParade(p);
      // Both pages are copied here because the launch draws over them.
      paradePage0 = p.display.ScreenPage[0];
      paradePage1 = p.display.ScreenPage[1];
      NameLaunch(p, first);
    });
    Program& p = *m.program;
    EXPECT_EQ(first, c.paradeFirst) << c.name;
    for (std::size_t q = 0; q < c.name.size(); ++q) {
      const auto ch = static_cast<uint8_t>(c.name[q]);
      const int parade = c.paradeFirst + static_cast<int>(q);
      const int launch = c.launchFirst + static_cast<int>(q);
      EXPECT_TRUE(ShowsChar(p, paradePage0.data(), parade, 6, ch)) << c.name << " " << q;
      EXPECT_TRUE(ShowsChar(p, paradePage1.data(), parade, 6, ch)) << c.name << " " << q;
      // The launch leaves page 0 with the name in row 16 and none in row 6.
      EXPECT_TRUE(ShowsChar(p, p.display.ScreenPage[0].data(), launch, 16, ch)) << c.name;
      EXPECT_TRUE(ShowsChar(p, p.display.ScreenPage[0].data(), parade, 6, ' ')) << c.name;
    }
  }
}

// Runs Names with the keys typed, pressing Return once `trigger` holds.
struct ShowRun {
  Machine m;
  int cursorAtTune = -1;  // RandomCursor when the random tune starts
  bool triggered = false;
  double triggeredAt = 0;
  std::size_t tonesAtTrigger = 0;
  int drawsAtTrigger = 0;
  std::vector<uint8_t> screenAtTrigger;
  bool ended = false;

  // The subtraction is cut to a byte, so a wrapped cursor still counts correctly: 23 - 200 gives
  // 79. It holds for fewer than 256 draws and once cursorAtTune is set; draws used to choose the
  // tune come before that and aren't counted.
  int SnakeDraws() const {
    return static_cast<uint8_t>(m.program->input.RandomCursor - cursorAtTune);
  }

  void Run(const std::vector<std::string>& keys, bool soundOff,
           const std::function<bool(ShowRun&)>& trigger) {
    // The first key comes at 0.4 and the rest follow 0.2 apart.
    double at = 0.2;
    for (const std::string& k : keys) m.TypeAt(at += 0.2, k);
    const auto watch = m.Watching([&](platform::Pc& pc) {
      // Recorded once, and ahead of the trigger below, since a trigger may ask for SnakeDraws().
      if (cursorAtTune < 0 && !m.trace.Named("tune").empty()) {
        cursorAtTune = m.program->input.RandomCursor;
      }
      // An empty trigger never fires, which lets the show run undisturbed. Return is pressed at
      // most once.
      if (!triggered && trigger && trigger(*this)) {
        triggered = true;
        triggeredAt = platform::SecondsFromCycles(pc.Now());
        tonesAtTrigger = m.trace.Named("tone").size();
        drawsAtTrigger = cursorAtTune < 0 ? -1 : SnakeDraws();
        // Everything is noted before Return is pushed, so later differences are what the show did
        // after the key.
        screenAtTrigger.assign(pc.Video(), pc.Video() + platform::kVideoBytes);
        pc.PushKey(*platform::KeyFromName("return"));
      }
    });
    ended = m.RunUntil(300, [&](Program& p) {
      testing::LoadStartUpData(p);
      p.sound.SoundOff = soundOff ? 1 : 0;
      p.shell.SelectedItem = 1;
      DispatchActivity(p, p.shell.SelectedItem);
    });
  }
};

TEST(NamesShow, ReturnEndsTheShowBeforeTheNextCharacterExceptDuringTheTune) {
  const std::vector<std::string> name = {"a", "b", "return"};
  // The name has two letters, so the snake sounds 77 notes. The rise trigger waits for five more
  // of the same length.
  const int snakeNotes = 79 - 2;
  // In the snake a note ends each frame, so Return typed during one is
  // seen at the next frame's first character, after that frame's draw of
  // the direction; with sound off it is seen at the next character.
  struct Case {
    const char* phase;
    bool soundOff;
    std::function<bool(ShowRun&)> trigger;
    bool endsEarly;
    int snakeDrawsAfter;  // -1: not in the snake
  } cases[] = {
      {"snake", false, [](ShowRun& r) { return TonesOf(r.m, 1).size() >= 10; }, true, 1},
      {"snake, sound off", true,
       [](ShowRun& r) { return r.cursorAtTune >= 0 && r.SnakeDraws() >= 20; }, true, 0},
      {"parade walk", false, [](ShowRun& r) { return TonesOf(r.m, 3).size() >= 2 + 5; }, true, -1},
      {"rise", false, [&](ShowRun& r) { return TonesOf(r.m, 1).size() >= snakeNotes + 5u; }, true,
       -1},
      {"random tune", false, [](ShowRun& r) { return !r.m.trace.Named("tune").empty(); }, false,
       -1},
  };
  for (const Case& c : cases) {
    ShowRun run;
    run.Run(name, c.soundOff, c.trigger);
    // Without a trigger the noted time, counts and screen mean nothing, so the case stops here.
    ASSERT_TRUE(run.triggered) << c.phase;
    EXPECT_TRUE(run.ended) << c.phase;
    const std::vector<Event> leave = run.m.trace.Named("activity");
    // One event for entering the activity and one for leaving; the second gives the time the show
    // ended.
    ASSERT_EQ(leave.size(), 2u) << c.phase;
    const double after = leave.back().t - run.triggeredAt;
    const std::size_t tonesAfter = run.m.trace.Named("tone").size() - run.tonesAtTrigger;
    if (c.endsEarly) {
      EXPECT_LT(after, 0.15) << c.phase;     // the rest of a note and one more
      EXPECT_LE(tonesAfter, 1u) << c.phase;  // at most the rest of a walk step
    } else {
      // Return during the tune must cut nothing short: 77 snake notes and 24 for each of the two
      // letters in the rise, 125 in all.
      EXPECT_EQ(TonesOf(run.m, 1).size(), snakeNotes + 2u * (11 * 2 + 2)) << c.phase;
    }
    if (c.snakeDrawsAfter >= 0) {
      // With sound on, the frame after the note makes one more draw before it sees the key; with
      // sound off there is none.
      EXPECT_EQ(run.SnakeDraws(), run.drawsAtTrigger + c.snakeDrawsAfter) << c.phase;
      // No character may be drawn after Return, so the screen is still the one copied at the
      // trigger.
      EXPECT_TRUE(
          std::equal(run.screenAtTrigger.begin(), run.screenAtTrigger.end(), run.m.pc.Video()))
          << c.phase;
    }
  }
}

TEST(NamesShow, RunsToItsEndByItselfForAnyName) {
  struct Case {
    std::vector<std::string> keys;
    int length;
    bool soundOff;
  } cases[] = {
      {{"a", "b", "return"}, 2, false},
      {{"space", "space", "return"}, 2, false},  // a name of spaces
      {std::vector<std::string>(14, "k"), 14, false},
      {{"a", "b", "return"}, 2, true},
  };
  for (const Case& c : cases) {
    ShowRun run;
    run.Run(c.keys, c.soundOff, nullptr);
    EXPECT_TRUE(run.ended) << c.keys.front();
    EXPECT_EQ(run.m.trace.Named("activity").size(), 2u);
    // The path doesn't depend on the name or the sound switch, so the count is 79 in each case.
    EXPECT_EQ(run.SnakeDraws(), 79) << c.keys.front();
    const std::size_t riseNotes = static_cast<std::size_t>(c.length) * (11 * 2 + 2);
    // For 14 letters this is 65 snake notes and 14 * 24 = 336 in the rise, 401 together. With
    // sound off no note is traced.
    EXPECT_EQ(TonesOf(run.m, 1).size(), c.soundOff ? 0 : 79u - c.length + riseNotes);
    // Both dances: 6 and 7 turns of two pages, each followed by page 0.
    EXPECT_EQ(run.m.trace.Named("show").size(), 1u + 1 + 4 + (12 + 1) + (14 + 1)) << c.keys.front();
  }
}

TEST(NamesShow, TheDemonstrationsNameMakesOneTuneChoiceAndSeventyNineDraws) {
  Machine m;
  const bool ended = m.RunUntil(300, [](Program& p) {
    testing::LoadStartUpData(p);
    p.sound.LastTune = 21;  // as the title screen leaves it
    p.input.DemoActive = true;
    // Starts the script at the name's own keys. The dots between the letters there don't end up in
    // the name.
    p.input.DemoPointer = static_cast<uint16_t>(DemoScript().find("B.R.A.M"));
    // A fixed start makes the tune's choice and the path repeatable, and 82 draws from 0 stay
    // below the byte's wrap.
    p.input.RandomCursor = 0;
    p.shell.SelectedItem = 1;
    DispatchActivity(p, p.shell.SelectedItem);
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(NameOf(*m.program), "BRAMBLEJOY");
  // The tune rejects 30 and 27 and takes 19; then the snake's 79 draws.
  EXPECT_EQ(m.program->input.RandomCursor, 3 + 79);
  ASSERT_EQ(m.trace.Named("tune").size(), 1u);
  EXPECT_EQ(m.trace.Named("tune")[0].As<event::Tune>().number, 19);
}

}  // namespace
}  // namespace bj
