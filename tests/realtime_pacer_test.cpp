// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/realtime_pacer.h"
#include "support/every_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/keymap.h"

namespace bj::platform {
namespace {

constexpr double kCyclesPerMs = kTimerHz / 1000.0;

Cycles Ms(double ms) {
  return static_cast<Cycles>(ms * kCyclesPerMs + 0.5);
}

// A made-up wall clock that moves only when the pacer waits (or a test
// says the program's own work took time), keys that arrive at wall times,
// and a record of what was put out when.
class FakeBackend final : public PacerBackend {
 public:
  struct Out {
    double wall_ms;
    Cycles machine;  // the frame's change, or the speaker change's time
  };

  double NowMs() override {
    ++clock_reads;
    return now_ms;
  }
  void WaitUntil(double until_ms) override {
    ++waits;
    double end = until_ms;
    for (const auto& [at, key] : keys) {
      if (at > now_ms) end = std::min(end, at);
    }
    now_ms = std::max(now_ms, end);
  }
  void TakeInput(Pc& pc) override {
    while (next_key < keys.size() && keys[next_key].first <= now_ms) {
      pc.PushKey(keys[next_key++].second);
      key_taken_ms.push_back(now_ms);
      key_entered.push_back(pc.Now());
    }
  }
  void Present(const Pc& pc) override { frames.push_back({now_ms, pc.VideoChangedAt()}); }
  void Sound(const SpeakerEvent& event, double) override { sounds.push_back({now_ms, event.at}); }
  void Anchored(Cycles machine, double wall_ms) override { anchors.push_back({wall_ms, machine}); }

  double now_ms = 1000;
  int waits = 0;
  int clock_reads = 0;
  std::vector<std::pair<double, Key>> keys;  // in wall-time order
  std::size_t next_key = 0;
  std::vector<double> key_taken_ms;
  std::vector<Cycles> key_entered;  // the machine time of each, as recorded
  std::vector<Out> frames;
  std::vector<Out> sounds;
  std::vector<Out> anchors;
};

class PacedHost final : public Host {
 public:
  explicit PacedHost(RealtimePacer& pacer) : pacer_(pacer) {}
  void OnTime(Pc& pc) override { pacer_.OnTime(pc); }
  void OnSpeaker(const SpeakerEvent& event) override { pacer_.OnSpeaker(event); }

 private:
  RealtimePacer& pacer_;
};

struct Paced {
  explicit Paced(double speed = 1, double turn_every_ms = 0)
      : pacer(backend, speed, turn_every_ms), host(pacer), pc(host, drive) {
    pacer.Start(pc);
  }
  // The program's idle loop: keyboard polls until machine time `until_ms`
  // (from start) or until a key is waiting.
  void Poll(double until_ms) {
    while (pc.Now() < Ms(until_ms) && !pc.KeyWaiting()) pc.Spend(kKeyboardPollCost);
  }
  // A change of the screen, then polls for `ms` of machine time.
  void ShowThenPoll(double ms) {
    pc.NoteVideoWritten();
    Poll(MachineMs() + ms);
  }
  // A menu or a lesson waiting for keys: its backdrop changes every
  // `backdrop_ms` of machine time (none at 0), and each key it takes is
  // answered after `work_ms` of machine time by a frame (unless
  // `ignores_keys`) and a note of `note_ms`. Runs to machine time
  // `until_ms` from start. With `hum` the speaker sounds throughout, so
  // that the machine is never quiet.
  struct Answer {
    double backdrop_ms = 1040;
    double work_ms = 3;
    double note_ms = 0;
    bool ignores_keys = false;
    bool hum = false;
  };
  void Play(double until_ms, const Answer& answer) {
    double next_backdrop_ms = MachineMs() + answer.backdrop_ms;
    if (answer.hum) pc.WritePort61(3);
    while (MachineMs() < until_ms) {
      if (pc.KeyWaiting()) {
        pc.TakeKey();
        const double work_end_ms = MachineMs() + answer.work_ms;
        while (MachineMs() < work_end_ms) pc.Spend(kKeyboardPollCost);
        if (!answer.ignores_keys) {
          pc.NoteVideoWritten();
          answered.push_back(pc.Now());
        }
        if (answer.note_ms > 0) {
          pc.WritePort61(3);
          const double end_ms = MachineMs() + answer.note_ms;
          while (MachineMs() < end_ms) pc.Spend(kKeyboardPollCost);
          pc.WritePort61(0);
        }
      }
      if (answer.backdrop_ms > 0 && MachineMs() >= next_backdrop_ms) {
        pc.NoteVideoWritten();
        next_backdrop_ms += answer.backdrop_ms;
      }
      pc.Spend(kKeyboardPollCost);
    }
  }
  double MachineMs() const { return pc.Now() / kCyclesPerMs; }
  // How far the machine is ahead of the wall clock.
  double AheadMs() const { return pacer.WallOf(pc.Now()) - backend.now_ms; }

  std::vector<Cycles> answered;  // machine time of each answer's frame
  FakeBackend backend;
  RealtimePacer pacer;
  PacedHost host;
  EmptyDrive drive;
  Pc pc;
};

TEST(RealtimePacer, ClampsTheSpeedAsked) {
  struct Case {
    double asked;
    double speed;
  };
  const std::vector<Case> cases = {
      {1, 1},
      {50, 50},
      {0.5, 0.5},
      {0, 1},
      {-3, 1},
      {std::nan(""), 1},
      {std::numeric_limits<double>::infinity(), 1},
      {0.01, kSlowestSpeed},
      {1e9, kFastestSpeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_DOUBLE_EQ(ClampSpeed(c.asked), c.speed);
  }
}

TEST(RealtimePacer, AnIdleMachineRunsAheadAndSleepsAFewTimesASecond) {
  Paced paced;
  paced.Poll(10'000);
  // Ten seconds of polling keep their wall time ...
  EXPECT_NEAR(paced.backend.now_ms - 1000, 10'000, RealtimePacer::kIdleRunAheadMs + 1);
  // ... in about one sleep per run-ahead, never more than the bound ahead.
  EXPECT_LE(paced.backend.waits, 10'000 / RealtimePacer::kIdleRunAheadMs + 2);
  EXPECT_LE(paced.AheadMs(), RealtimePacer::kIdleRunAheadMs + 1);
}

// The menu's backdrop changes once a second and nothing else moves: one
// sleep to each change, none after it has gone up.
TEST(RealtimePacer, AScreenChangingOnceASecondSleepsOncePerChange) {
  Paced paced;
  for (int i = 0; i < 10; ++i) paced.ShowThenPoll(1000);
  EXPECT_EQ(paced.backend.frames.size(), 10u);
  EXPECT_LE(paced.backend.waits, 10 + 1);
}

TEST(RealtimePacer, AKeyWhileAheadIsTakenAtOnceAndTheAnchorMoves) {
  Paced paced;
  paced.backend.keys = {{1000 + 2100, CharacterKey('a')}};
  paced.Poll(60'000);
  ASSERT_TRUE(paced.pc.KeyWaiting());
  ASSERT_EQ(paced.backend.key_taken_ms.size(), 1u);
  EXPECT_DOUBLE_EQ(paced.backend.key_taken_ms[0], 1000 + 2100);
  // The machine had run ahead; from the key on it is in step again, and
  // the backend heard of the move.
  EXPECT_GT(paced.MachineMs(), 2100);
  EXPECT_NEAR(paced.AheadMs(), 0, 0.01);
  ASSERT_EQ(paced.backend.anchors.size(), 2u);
  EXPECT_DOUBLE_EQ(paced.backend.anchors[1].wall_ms, 1000 + 2100);
  EXPECT_EQ(paced.backend.anchors[1].machine, paced.pc.Now());
  // What it shows next goes up at once.
  paced.pc.TakeKey();
  paced.ShowThenPoll(2);
  ASSERT_EQ(paced.backend.frames.size(), 1u);
  EXPECT_DOUBLE_EQ(paced.backend.frames[0].wall_ms, 1000 + 2100);
}

// Keys at made-up moments spread like a child's (a fixed sequence, so the
// test is the same every run), `count` of them `from_ms` to `to_ms` apart,
// the first after an idle start of `first_ms`.
std::vector<std::pair<double, Key>> TypedKeys(int count, double first_ms, double from_ms,
                                              double to_ms) {
  std::vector<std::pair<double, Key>> keys;
  uint32_t seed = 12345;
  double at = 1000 + first_ms;
  for (int i = 0; i < count; ++i) {
    keys.push_back({at, CharacterKey('a')});
    seed = seed * 1103515245 + 12345;
    at += from_ms + (to_ms - from_ms) * ((seed >> 8) % 1000) / 999.0;
  }
  return keys;
}

// Machine time follows the wall clock while keys come: each key enters
// the machine (and the recording) within the run-ahead of its real moment,
// and from the first key to the last the machine's span is the wall's.
TEST(RealtimePacer, WhileKeysComeMachineTimeKeepsToWallTime) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, Key>> keys;
    Paced::Answer answer;
    // How far the span may be off: the run-ahead that the keys at its ends
    // may have come into.
    double span_within_ms;
  };
  const std::vector<Case> cases = {
      {"the menu, keys 0.3 to 3 s apart",
       TypedKeys(40, 12'000, 300, 3000),
       {},
       RealtimePacer::kBusyRunAheadMs + 1},
      {"Letters, keys 0.2 to 0.6 s apart, a note each",
       TypedKeys(40, 12'000, 200, 600),
       {.backdrop_ms = 0, .note_ms = 120},
       RealtimePacer::kBusyRunAheadMs + 1},
      {"a tone sounding throughout, keys 0.2 to 0.6 s apart",
       TypedKeys(40, 12'000, 200, 600),
       {.hum = true},
       RealtimePacer::kBusyRunAheadMs + 1},
      {"keys a child thinks over, 6 to 20 s apart",
       TypedKeys(12, 3000, 6000, 20'000),
       {},
       RealtimePacer::kIdleRunAheadMs + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paced paced;
    paced.backend.keys = c.keys;
    paced.Play(c.keys.back().first + 2000, c.answer);
    const FakeBackend& b = paced.backend;
    ASSERT_EQ(b.key_entered.size(), c.keys.size());
    const double first_ms = b.key_entered.front() / kCyclesPerMs;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_DOUBLE_EQ(b.key_taken_ms[i], c.keys[i].first);
      // Since the first key (which may give away an idle run-ahead) the
      // machine is never behind a key's moment nor further ahead than the
      // run-ahead allows.
      const double late_ms =
          (b.key_entered[i] / kCyclesPerMs - first_ms) - (c.keys[i].first - c.keys[0].first);
      EXPECT_GE(late_ms, -1);
      EXPECT_LE(late_ms, RealtimePacer::kIdleRunAheadMs + 1);
    }
    const double wall_span = c.keys.back().first - c.keys.front().first;
    const double machine_span = (b.key_entered.back() - b.key_entered.front()) / kCyclesPerMs;
    EXPECT_NEAR(machine_span, wall_span, wall_span / 100);
    EXPECT_NEAR(machine_span, wall_span, c.span_within_ms);
  }
}

// After an idle spell the machine has run ahead to its next change and
// waits to show it; a key then is taken at once, and the first frame that
// goes out is the key's answer (with the waiting change in it), not the
// change from before the key.
TEST(RealtimePacer, TheKeysOwnFrameGoesOutAtOnceWithNoStaleFrameFirst) {
  struct Case {
    const char* name;
    double key_ms;  // wall time from start
  };
  const std::vector<Case> cases = {
      {"after a long idle spell, waiting for the backdrop", 9'500},
      {"just after the backdrop went up", 8'330},
      {"while keys come", 9'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paced paced;
    paced.backend.keys = {{1000 + c.key_ms, CharacterKey('a')}};
    if (std::string(c.name) == "while keys come") {
      paced.backend.keys.insert(paced.backend.keys.begin(),
                                {1000 + c.key_ms - 700, CharacterKey('b')});
    }
    paced.Play(c.key_ms + 3000, {});
    const FakeBackend& b = paced.backend;
    ASSERT_EQ(paced.answered.size(), b.keys.size());
    const double key_wall = b.keys.back().first;
    const Cycles answer = paced.answered.back();
    const auto first_after =
        std::find_if(b.frames.begin(), b.frames.end(),
                     [&](const FakeBackend::Out& frame) { return frame.wall_ms >= key_wall; });
    ASSERT_NE(first_after, b.frames.end());
    EXPECT_GE(first_after->machine, answer);
    EXPECT_LE(first_after->wall_ms - key_wall, Paced::Answer{}.work_ms + 1);
  }
}

// A key the program does not answer on the screen holds the waiting
// change no longer than a frame.
TEST(RealtimePacer, AKeyWithNoAnswerHoldsTheWaitingFrameAtMostAFrame) {
  Paced paced;
  paced.backend.keys = {{1000 + 9'500, CharacterKey('a')}};
  paced.Play(12'000, {.ignores_keys = true});
  const FakeBackend& b = paced.backend;
  const auto first_after =
      std::find_if(b.frames.begin(), b.frames.end(),
                   [&](const FakeBackend::Out& frame) { return frame.wall_ms >= 1000 + 9'500; });
  ASSERT_NE(first_after, b.frames.end());
  EXPECT_LE(first_after->wall_ms - (1000 + 9'500), RealtimePacer::kFrameMs + 1);
}

// Once keys stop, the machine keeps short steps for a while and then
// runs far ahead again: an idle menu sleeps once per backdrop step, and
// looks at the clock only a few times for each.
TEST(RealtimePacer, AfterTheLastKeyTheIdleMachineRunsFarAgain) {
  Paced paced;
  paced.backend.keys = {{1000 + 2000, CharacterKey('a')}, {1000 + 2500, CharacterKey('b')}};
  paced.Play(2500 + RealtimePacer::kLongSpellMs + 1000, {});
  const int waits = paced.backend.waits;
  const int reads = paced.backend.clock_reads;
  paced.Play(paced.MachineMs() + 10'400, {});
  const int steps = 10;
  EXPECT_LE(paced.backend.waits - waits, steps + 1);
  EXPECT_LE(paced.backend.clock_reads - reads, 8 * (steps + 1));
}

// Frames and speaker changes at their machine times, the machine free to
// run ahead in between: each goes out at its wall time, not before.
TEST(RealtimePacer, FramesAndSoundGoOutAtTheirMachineTimes) {
  struct Case {
    const char* name;
    double speed;
    double every_ms;  // machine time between outputs
    bool sound;
  };
  const std::vector<Case> cases = {
      {"an animation paced by page copies", 1, 1000.0 / 60, false},
      {"a backdrop once a second", 1, 1000, false},
      {"a tune's notes", 1, 180, true},
      {"notes a second apart", 1, 1000, true},
      {"a fast page", 4, 250, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paced paced(c.speed);
    for (int i = 0; i < 20; ++i) {
      if (c.sound) {
        paced.pc.WritePort61(i % 2 ? 0 : 3);
        paced.Poll(paced.MachineMs() + c.every_ms);
      } else {
        paced.ShowThenPoll(c.every_ms);
      }
    }
    const auto& out = c.sound ? paced.backend.sounds : paced.backend.frames;
    ASSERT_EQ(out.size(), 20u);
    for (const FakeBackend::Out& o : out) {
      const double due = 1000 + o.machine / kCyclesPerMs / c.speed;
      EXPECT_GE(o.wall_ms, due - 0.01);
      EXPECT_LE(o.wall_ms, due + 1.5);
    }
  }
}

TEST(RealtimePacer, PresentsAtMostOncePerFrame) {
  Paced paced;
  for (int i = 0; i < 50; ++i) paced.ShowThenPoll(2);  // a change every 2 ms
  const auto& frames = paced.backend.frames;
  ASSERT_GE(frames.size(), 5u);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_GE(frames[i].wall_ms - frames[i - 1].wall_ms, RealtimePacer::kFrameMs);
  }
  // The last change still goes up.
  paced.Poll(paced.MachineMs() + 40);
  EXPECT_EQ(frames.back().machine, paced.pc.VideoChangedAt());
}

TEST(RealtimePacer, AfterAStallCarriesOnFromNow) {
  Paced paced;
  paced.Poll(1000);
  paced.backend.now_ms += 5000;  // the process was stopped
  const double resumed_ms = paced.backend.now_ms;
  paced.ShowThenPoll(2);
  // The change goes up at once, not five seconds of catching up later;
  // the backend heard of the start and of the move.
  ASSERT_EQ(paced.backend.frames.size(), 1u);
  EXPECT_NEAR(paced.backend.frames[0].wall_ms, resumed_ms, 1);
  ASSERT_GE(paced.backend.anchors.size(), 2u);
  EXPECT_DOUBLE_EQ(paced.backend.anchors[1].wall_ms, resumed_ms);
  EXPECT_DOUBLE_EQ(paced.pacer.WallOf(paced.backend.anchors[1].machine), resumed_ms);
}

TEST(RealtimePacer, AMachineBehindGivesThePageItsTurn) {
  Paced paced(1, 30);
  // Each poll takes 10 ms of wall time for its 0.25 ms: always behind.
  while (paced.MachineMs() < 20) {
    paced.pc.Spend(kKeyboardPollCost);
    paced.backend.now_ms += 10;
  }
  // 20 looks at the clock, 40 ms apart, over 800 ms: a turn at most of them.
  EXPECT_GE(paced.backend.waits, 800 / 50);
}

}  // namespace
}  // namespace bj::platform
