// SPDX-License-Identifier: GPL-3.0-or-later
// Tunes: the shape of TuneData, finding and playing a tune, the random
// choice, silence with sound off, and keys typed during a tune.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "services/keyboard.h"
#include "services/timing.h"
#include "shell/program.h"
#include "sound/tones.h"
#include "sound/tunes.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using platform::Cycles;

// One tone as the program asks for it. The tests build the expected list from the tables and
// compare it whole with what the trace recorded.
struct Note {
  int hz = 0;
  int units = 0;
  // Memberwise equality lets a test compare whole vectors of notes in one step.
  friend bool operator==(const Note&, const Note&) = default;
};

// The tunes as the stream holds them: note and duration indices, tune by
// tune. Reading stops at the end of the stream.
std::vector<std::vector<std::pair<uint8_t, uint8_t>>> SplitTuneData() {
  const std::span<const uint8_t> data = TuneData();
  std::vector<std::vector<std::pair<uint8_t, uint8_t>>> tunes;
  // Byte 0 is the leading end byte, so the first tune starts at 1. For example FF 05 01 07 02 FF
  // gives one tune, (5,1) (7,2): the cursor goes 1, 3, 5, meets the end byte there and stops at 6.
  std::size_t at = 1;
  while (at < data.size()) {
    auto& tune = tunes.emplace_back();
    // Only the note position is tested for the end byte. A note with no byte after it gets 0xFF as
    // its duration, which the shape test below looks for.
    while (at < data.size() && data[at] != 0xFF) {
      tune.emplace_back(data[at], at + 1 < data.size() ? data[at + 1] : 0xFF);
      at += 2;
    }
    // Steps over the end byte. When that byte is the last of the stream the outer loop ends here,
    // so no empty tune is added.
    ++at;
  }
  return tunes;
}

// The hz of a tone event is the frequency asked for, not the one the rounded divisor gives, so it
// can be compared directly with FrequencyTable.
std::vector<Note> TonesPlayed(const testing::Machine& m) {
  std::vector<Note> notes;
  for (const auto& e : m.trace.Named("tone"))
    notes.push_back(
        {static_cast<int>(e.As<event::Tone>().hz), static_cast<int>(e.As<event::Tone>().units)});
  return notes;
}

// Machine time of `play` from a tick boundary of the standard rate.
template <typename Fn>
Cycles TimeFromTick(testing::Machine& m, Fn&& play) {
  // Starting on a tick gives each measurement the same phase. Otherwise the first tick would be
  // cut short by a varying amount and two equal waits would differ in cycles.
  m.pc.WaitTickChange();
  const Cycles start = m.pc.Now();
  play(*m.program);
  return m.pc.Now() - start;
}

TEST(TuneData, HoldsTwentyEightTunesAfterALeadingEndByte) {
  const std::span<const uint8_t> data = TuneData();
  // Stops here when the stream is empty, because front() and back() need at least one byte.
  ASSERT_FALSE(data.empty());
  EXPECT_EQ(data.front(), 0xFF);
  EXPECT_EQ(data.back(), 0xFF);
  const auto tunes = SplitTuneData();
  ASSERT_EQ(tunes.size(), 28u);
  for (const auto& tune : tunes) {
    for (const auto& [note, duration] : tune) EXPECT_NE(duration, 0xFF) << "a pair cut short";
  }
}

TEST(TuneData, EachMelodyHasItsNoteCountAndLength) {
  struct Size {
    int notes, units;
  };
  // Tunes 0 to 25 in stream order. The last two of the 28 are the jingles, which have their own
  // test.
  const std::vector<Size> sizes = {
      {18, 132}, {18, 128}, {24, 232}, {14, 128}, {13, 128}, {12, 128}, {29, 188},
      {30, 232}, {30, 240}, {25, 132}, {24, 224}, {15, 96},  {20, 168}, {18, 120},
      {23, 208}, {22, 224}, {21, 152}, {25, 120}, {16, 100}, {28, 248}, {25, 192},
      {23, 192}, {21, 244}, {26, 216}, {21, 120}, {15, 112},
  };
  const auto tunes = SplitTuneData();
  // Fatal, since the loop below indexes tunes by the positions in sizes.
  ASSERT_GE(tunes.size(), sizes.size());
  const std::set<uint8_t> melody_durations = {0, 1, 2, 3, 5, 6};
  for (std::size_t t = 0; t < sizes.size(); ++t) {
    SCOPED_TRACE(::testing::Message() << "melody " << t);
    int units = 0;
    for (const auto& [note, duration] : tunes[t]) {
      EXPECT_GE(note, 1);
      EXPECT_LE(note, 25);
      EXPECT_TRUE(melody_durations.count(duration)) << "duration index " << int{duration};
      // An index outside the table has already failed the check above; skipping it here avoids
      // reading past the table.
      if (duration < DurationTable.size()) units += DurationTable[duration];
    }
    EXPECT_EQ(static_cast<int>(tunes[t].size()), sizes[t].notes);
    EXPECT_EQ(units, sizes[t].units);
  }
}

TEST(PlayTune, PlaysTheTuneAfterItsEndBytes) {
  const auto tunes = SplitTuneData();
  for (const uint8_t number : {0, 1, 2, 13, 24, 25}) {
    SCOPED_TRACE(::testing::Message() << "tune " << int{number});
    testing::Machine m;
    // PlayTune takes the number of the tune from LastTune, and must leave it unchanged.
    m.program->sound.LastTune = number;
    PlayTune(*m.program);
    std::vector<Note> expected;
    for (const auto& [note, duration] : tunes[number]) {
      expected.push_back({FrequencyTable[note], DurationTable[duration]});
    }
    EXPECT_EQ(TonesPlayed(m), expected);
    EXPECT_EQ(m.program->sound.LastTune, number);
  }
}

TEST(PlayTune, JinglesAreTheirFixedNotes) {
  struct Case {
    const char* what;
    void (*play)(Sound&);
    std::vector<Note> notes;
    uint8_t last_tune;
  };
  const std::vector<Case> cases = {
      {"right", PlayRightJingle, {{392, 4}, {523, 12}}, 26},
      {"wrong", PlayWrongJingle, {{246, 4}, {233, 12}}, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Machine m;
    c.play(*m.program);
    EXPECT_EQ(TonesPlayed(m), c.notes);
    EXPECT_EQ(m.program->sound.LastTune, c.last_tune);
  }
}

TEST(PlayTune, WithSoundOffEveryTuneIsOnePauseOfThree) {
  testing::Machine reference;
  // The pause is measured on its own fresh machine, then each silent run must match it to the
  // cycle.
  const Cycles pause = TimeFromTick(reference, [](Program& p) { Pause(p, 3); });
  for (int number = 0; number < 28; ++number) {
    SCOPED_TRACE(::testing::Message() << "tune " << number);
    testing::Machine m;
    m.program->sound.SoundOff = 1;
    m.program->sound.LastTune = static_cast<uint8_t>(number);
    m.Type({'A', 0x1E});  // a waiting key is not read
    EXPECT_EQ(TimeFromTick(m, [](Program& p) { PlayTune(p); }), pause);
    EXPECT_TRUE(m.trace.Named("tone").empty());
    EXPECT_EQ(m.pc.KeysWaiting(), 1);
  }
  // These set LastTune themselves. PlayRandomTune matches only if drawing the number takes no
  // machine time.
  for (void (*jingle)(Sound&) : {PlayRightJingle, PlayWrongJingle, PlayRandomTune}) {
    testing::Machine m;
    m.program->sound.SoundOff = 1;
    EXPECT_EQ(TimeFromTick(m, jingle), pause);
  }
}

TEST(PlayRandomTune, FirstTwoPicksFromTheStart) {
  // The same picks are expected either way: playing the notes must use up no random draws.
  for (const bool sound_off : {true, false}) {
    SCOPED_TRACE(sound_off ? "sound off" : "sound on");
    testing::Machine m;
    m.program->sound.SoundOff = sound_off;
    PlayRandomTune(*m.program);
    EXPECT_EQ(m.program->sound.LastTune, 19);
    EXPECT_EQ(m.program->input.RandomCursor, 3);  // two draws rejected, one taken
    PlayRandomTune(*m.program);
    EXPECT_EQ(m.program->sound.LastTune, 21);
    EXPECT_EQ(m.program->input.RandomCursor, 4);
  }
}

TEST(PlayRandomTune, NeverPicksAJingleOrTheLastTune) {
  testing::Machine m;
  // With sound off each call is only a short pause, which keeps 6 times 256 runs cheap.
  m.program->sound.SoundOff = 1;
  for (const uint8_t last : {0, 7, 19, 25, 26, 27}) {
    // The cursor is one byte, so this starts the draw from every place it can stand.
    for (int cursor = 0; cursor < 256; ++cursor) {
      m.program->input.RandomCursor = static_cast<uint8_t>(cursor);
      m.program->sound.LastTune = last;
      PlayRandomTune(*m.program);
      const uint8_t picked = m.program->sound.LastTune;
      ASSERT_LT(picked, 26) << "from cursor " << cursor;
      ASSERT_NE(picked, last) << "from cursor " << cursor;
    }
  }
}

TEST(PlayTune, SpaceStopsAMelodyAfterTheSoundingNote) {
  testing::Machine m;
  m.program->sound.LastTune = 2;  // London Bridge: 12, 4, 8, 8 ... units
  // Typed during the third note, 16 units = 320 ms into the tune.
  m.TypeAt(0.330, platform::Key{' ', 0x39});
  // The space comes 10 ms into the third note, which lasts 8 units, or 160 ms. That note is
  // finished, then the key is taken and the fourth never starts.
  PlayTune(*m.program);
  EXPECT_EQ(TonesPlayed(m).size(), 3u);
  EXPECT_EQ(m.pc.KeysWaiting(), 0);
}

TEST(PlayTune, OtherKeysAreDroppedOnePerNote) {
  struct Case {
    const char* what;
    uint8_t tune;
    std::vector<char> keys;  // typed quickly during the first note
    std::size_t notes;       // notes played
    int waiting;             // keys left for the next reader
  };
  // One key is taken after each note, oldest first. The jingle has two notes, so A and B go and C
  // stays. In the last case A goes after note one, B after note two, and the space after note
  // three ends the tune.
  const std::vector<Case> cases = {
      {"a key during a melody", 3, {'A'}, 14, 0},
      {"three keys during a jingle", 26, {'A', 'B', 'C'}, 2, 1},
      {"a space after two keys", 3, {'A', 'B', ' '}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Machine m;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      // Keys arrive at 5, 10 and 15 ms, so all are waiting before the first note ends.
      m.TypeAt(0.005 * static_cast<double>(i + 1),
               platform::Key{static_cast<uint8_t>(c.keys[i]), 0});
    }
    m.program->sound.LastTune = c.tune;
    PlayTune(*m.program);
    EXPECT_EQ(TonesPlayed(m).size(), c.notes);
    ASSERT_EQ(m.pc.KeysWaiting(), c.waiting);
    if (c.waiting == 1) {
      EXPECT_EQ(m.pc.TakeKey().ch, c.keys.back());
    }
  }
}

TEST(PlayTune, TakesNoScriptedKeyDuringTheDemonstration) {
  testing::Machine m;
  m.program->input.DemoActive = true;
  // An unmoved pointer at the end shows that no scripted key was used up, and all 15 notes of
  // melody 11 must sound.
  const auto pointer = m.program->input.DemoPointer;
  m.program->sound.LastTune = 11;
  PlayTune(*m.program);
  EXPECT_EQ(TonesPlayed(m).size(), 15u);
  EXPECT_EQ(m.program->input.DemoPointer, pointer);
}

}  // namespace
}  // namespace bj
