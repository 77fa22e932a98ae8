// SPDX-License-Identifier: GPL-3.0-or-later
// Single notes: the divisor that sounds, the timer rate while a note
// sounds and after it, the speaker port, note lengths and silence.
#include <gtest/gtest.h>

#include <vector>

#include "shell/program.h"
#include "sound/tones.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using platform::Cycles;

// A PC whose host writes down every speaker change and the timer rate
// seen while the speaker sounds.
struct SpeakerLog final : platform::Host {
  void OnTime(platform::Pc& pc) override {
    if ((pc.ReadPort61() & 3) == 3) periods_while_sounding.push_back(pc.Channel0Period());
  }
  void OnSpeaker(const platform::SpeakerEvent& event) override { events.push_back(event); }

  std::vector<platform::SpeakerEvent> events;
  std::vector<uint32_t> periods_while_sounding;
};

struct LoggedMachine {
  SpeakerLog log;
  platform::EmptyDrive drive;
  platform::Pc pc{log, drive};
  Program program{pc};
};

double Millis(Cycles cycles) {
  return platform::SecondsFromCycles(cycles) * 1000.0;
}

TEST(PlayTone, SetsTheDivisorOfTheToneDividend) {
  struct Case {
    const char* what;
    int step;  // scale step for PlayNote, or -1 for PlayTone at `hz`
    uint16_t hz;
    uint16_t divisor;
  };
  const std::vector<Case> cases = {
      {"A4 asked, 394 Hz heard", -1, 440, 3025},        {"lowest tune note", -1, 196, 6790},
      {"highest table note", -1, 1244, 1069},           {"scale step 0", 0, 220, 6050},
      {"scale step 7, the S key's note", 7, 440, 3025}, {"scale step 17", 17, 1174, 1133},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Machine m;
    if (c.step < 0) {
      m.program->sound.NoteFrequency = c.hz;
      m.program->sound.NoteDuration = 2;
      PlayTone(*m.program);
    } else {
      PlayNote(*m.program, static_cast<uint8_t>(c.step), 2);
    }
    const auto tones = m.trace.Named("tone");
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_EQ(tones[0].As<event::Tone>().hz, c.hz);
    EXPECT_EQ(tones[0].As<event::Tone>().divisor, c.divisor);
    EXPECT_EQ(m.pc.Channel2Divisor(), c.divisor);
  }
}

TEST(PlayTone, SpeedsTheTimerOnlyWhileSoundingAndRestoresThePort) {
  // Bits 0 and 1 gate the speaker; every other bit must survive the note.
  for (const uint8_t before : {0x00, 0x01, 0x02, 0x4C, 0xFC, 0xB1}) {
    SCOPED_TRACE(static_cast<int>(before));
    LoggedMachine m;
    m.pc.WritePort61(before);
    m.log.events.clear();
    PlayNote(m.program, 5, 3);
    EXPECT_EQ(m.pc.ReadPort61(), before);
    EXPECT_EQ(m.pc.Channel0Period(), platform::kStandardPeriod);
    ASSERT_FALSE(m.log.periods_while_sounding.empty());
    for (const uint32_t period : m.log.periods_while_sounding) EXPECT_EQ(period, 11'932u);
    ASSERT_EQ(m.log.events.size(), 2u);
    EXPECT_TRUE(m.log.events[0].sounding);
    EXPECT_FALSE(m.log.events[1].sounding);
  }
}

TEST(PlayTone, NoteLengthIsCountedInFastTicks) {
  // A unit is two ticks of the fast rate (about 20 ms); the first tick of a
  // note may be cut short, so d units last 2d - 1 to 2d ticks: 10 to 20 ms
  // for one unit, 310 to 320 ms for sixteen.
  constexpr Cycles kTick = 11'932;
  const std::vector<Cycles> offsets = {0, 1, 5'000, 32'767, 65'535};  // into a slow tick
  for (const uint16_t units : {1, 3, 16}) {
    for (const Cycles offset : offsets) {
      SCOPED_TRACE(::testing::Message() << units << " units from offset " << offset);
      LoggedMachine m;
      m.pc.Spend(offset);
      const Cycles start = m.pc.Now();
      m.program.sound.NoteFrequency = 392;
      m.program.sound.NoteDuration = units;
      PlayTone(m.program);
      ASSERT_EQ(m.log.events.size(), 2u);
      const Cycles sounded = m.log.events[1].at - m.log.events[0].at;
      EXPECT_GE(sounded, (2 * units - 1) * kTick) << Millis(sounded) << " ms";
      EXPECT_LE(sounded, 2 * units * kTick) << Millis(sounded) << " ms";
      EXPECT_LE(m.pc.Now() - start, 2 * units * kTick);
    }
  }
}

TEST(PlayTone, SoundOffTakesNoTimeAndLeavesTheSpeakerAlone) {
  LoggedMachine m;
  m.program.sound.SoundOff = 1;
  m.pc.WritePort61(0x4C);
  const Cycles start = m.pc.Now();
  for (uint8_t step = 0; step < 18; ++step) PlayNote(m.program, step, 3);
  m.program.sound.NoteFrequency = 440;
  m.program.sound.NoteDuration = 16;
  PlayTone(m.program);
  EXPECT_EQ(m.pc.Now(), start);
  EXPECT_TRUE(m.log.events.empty());
  EXPECT_EQ(m.pc.ReadPort61(), 0x4C);
  EXPECT_EQ(m.pc.Channel2Divisor(), 0);
}

}  // namespace
}  // namespace bj
