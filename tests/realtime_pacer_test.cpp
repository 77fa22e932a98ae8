// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/realtime_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

  double NowMs() override { return now_ms; }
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
    }
  }
  void Present(const Pc& pc) override { frames.push_back({now_ms, pc.VideoChangedAt()}); }
  void Sound(const SpeakerEvent& event, double) override { sounds.push_back({now_ms, event.at}); }
  void Anchored(Cycles machine, double wall_ms) override { anchors.push_back({wall_ms, machine}); }

  double now_ms = 1000;
  int waits = 0;
  std::vector<std::pair<double, Key>> keys;  // in wall-time order
  std::size_t next_key = 0;
  std::vector<double> key_taken_ms;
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
  double MachineMs() const { return pc.Now() / kCyclesPerMs; }
  // How far the machine is ahead of the wall clock.
  double AheadMs() const { return pacer.WallOf(pc.Now()) - backend.now_ms; }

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
  paced.Poll(paced.MachineMs() + 2);
  // In step with the new wall time, not five seconds behind it; the
  // backend heard of the start and of the move.
  EXPECT_NEAR(paced.AheadMs(), 0, 2);
  ASSERT_EQ(paced.backend.anchors.size(), 2u);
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
