// SPDX-License-Identifier: GPL-3.0-or-later
// The session's limit: the break waits for a natural stop, but where none
// comes it comes anyway a minute after the limit, at a moment the program
// polls the keyboard for a key (never while it works or sounds).
#include "host/session_clock.h"
#include "support/every_layer.h"

#include <gtest/gtest.h>

#include "activities/activity_id.h"

namespace bj::platform {
namespace {

// A host that tells the clock of every step of machine time, as the
// window's and the page's hosts do.
class ClockHost final : public Host {
 public:
  void OnTime(Pc&) override {
    if (clock) clock->MachineMoved();
  }
  SessionClock* clock = nullptr;
};

struct Session {
  ClockHost host;
  EmptyDrive drive;
  Pc pc{host, drive};
  SessionClock clock{pc, 0.1};  // six seconds

  Session() { host.clock = &clock; }
  void Hear(const ProgramEvent& event) { clock.OnEvent(event); }
  // The program waits for a key for `seconds` of machine time, as its key
  // loop does (while `blink`, it blinks Draw's cursor between polls);
  // `busy`: it works without polling at all.
  void Wait(double seconds, bool blink = false, bool busy = false) {
    const Cycles until = pc.Now() + CyclesFromSeconds(seconds);
    while (pc.Now() < until && !clock.BreakDue()) {
      if (blink || busy) {
        pc.NoteVideoWritten();
        pc.WaitTickChange();
      }
      if (!busy) pc.Spend(kKeyboardPollCost);
    }
  }
};

TEST(SessionClock, WithoutANaturalStopTheBreakComesAMinuteAfterTheLimit) {
  const int kDraw = static_cast<int>(ActivityId::kDraw);
  const double past = 6 + SessionClock::kGraceSeconds;
  const struct {
    const char* what;
    bool blink;      // Draw's cursor blinks between the polls
    bool busy;       // the program works and polls not at all
    bool sounding;   // the speaker sounds the whole time
    bool demo;       // a demonstration plays
    double seconds;  // of waiting in the activity
    bool due;
  } kCases[] = {
      {"waiting past the grace", false, false, false, false, past + 1, true},
      {"within the grace", false, false, false, false, past - 1, false},
      {"blinking the cursor", true, false, false, false, past + 1, true},
      {"busy all the while", false, true, false, false, past + 5, false},
      {"sounding all the while", false, false, true, false, past + 5, false},
      {"in a demonstration", false, false, false, true, past + 5, false},
  };
  for (const auto& c : kCases) {
    Session s;
    s.Hear(event::Activity{kDraw, true});
    if (c.demo) s.Hear(event::Demo{true});
    if (c.sounding) s.pc.WritePort61(3);
    s.Wait(c.seconds, c.blink, c.busy);
    EXPECT_EQ(s.clock.BreakDue(), c.due) << c.what;
  }
}

TEST(SessionClock, AKeyLeftWaitingHoldsTheBreakBackUntilTheProgramTakesIt) {
  Session s;
  s.Hear(event::Activity{static_cast<int>(ActivityId::kDraw), true});
  s.pc.PushKey({'a', 0x1E});
  s.Wait(6 + SessionClock::kGraceSeconds + 1);
  EXPECT_FALSE(s.clock.BreakDue()) << "the break came with a key not yet taken";
  s.pc.TakeKey();
  s.Wait(1);
  EXPECT_TRUE(s.clock.BreakDue());
}

TEST(SessionClock, BackOnTheMenuAfterTheLimitTheBreakComesAtOnce) {
  Session s;
  s.Hear(event::Activity{static_cast<int>(ActivityId::kDraw), true});
  s.Wait(7, true);
  EXPECT_FALSE(s.clock.BreakDue());
  EXPECT_EQ(s.clock.MinutesLeft(), std::optional<int>(0));
  s.Hear(event::Activity{static_cast<int>(ActivityId::kDraw), false});
  s.Hear(event::Menu{});
  EXPECT_TRUE(s.clock.BreakDue());
  EXPECT_EQ(s.clock.MinutesLeft(), std::nullopt) << "the strip would say 0 min left on the break";
}

}  // namespace
}  // namespace bj::platform
