// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/kiosk_quit_chord.h"
#include "support/every_layer.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace bj::platform {
namespace {

using Clock = KioskQuitChord::Clock;
using std::chrono::milliseconds;

// Physical keys as the window reports them: two of each modifier, Q, and
// a few others a child might hit.
enum Key { kLeftCtrl, kRightCtrl, kLeftAlt, kRightAlt, kQ, kA, kSpace, kReturn, kF4, kTab };

ChordRole RoleOf(int key) {
  switch (key) {
    case kLeftCtrl:
    case kRightCtrl:
      return ChordRole::kCtrl;
    case kLeftAlt:
    case kRightAlt:
      return ChordRole::kAlt;
    case kQ:
      return ChordRole::kQ;
    default:
      return ChordRole::kOther;
  }
}

struct Event {
  int ms;
  bool down;
  int key;
};

Event Down(int ms, int key) {
  return {ms, true, key};
}
Event Up(int ms, int key) {
  return {ms, false, key};
}

struct Outcome {
  std::optional<int> quits_at;  // the first millisecond at which it is done
  int counts_started = 0;       // how often the three-second count began
};

// Plays the events and watches the chord every millisecond up to `until`.
Outcome Play(const std::vector<Event>& events, int until) {
  Outcome outcome;
  KioskQuitChord chord;
  const Clock::time_point start{};
  std::size_t next = 0;
  for (int ms = 0; ms <= until; ++ms) {
    const Clock::time_point now = start + milliseconds(ms);
    for (; next < events.size() && events[next].ms == ms; ++next) {
      const Event& e = events[next];
      const bool counting = chord.DueAt().has_value();
      if (e.down) {
        chord.Press(e.key, RoleOf(e.key), now);
      } else {
        chord.Release(e.key);
      }
      if (!counting && chord.DueAt()) ++outcome.counts_started;
    }
    if (chord.Done(now)) {
      outcome.quits_at = ms;
      break;
    }
  }
  return outcome;
}

// A child at the keyboard: for a minute, a press every 80 ms or so, half
// of them on the chord's corner of the keyboard; a chord key is often
// held for seconds (a hand resting there), other keys for a moment.
std::vector<Event> Mashing(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Event> events;
  std::vector<std::pair<int, int>> held;  // key, release time
  for (int ms = 0; ms < 60000; ++ms) {
    for (auto it = held.begin(); it != held.end();) {
      if (it->second == ms) {
        events.push_back(Up(ms, it->first));
        it = held.erase(it);
      } else {
        ++it;
      }
    }
    if (random() % 80 != 0) continue;
    const int key = random() % 2 ? static_cast<int>(random() % 5) : static_cast<int>(random() % 10);
    bool down = false;
    for (const auto& h : held) down = down || h.first == key;
    if (down) continue;
    events.push_back(Down(ms, key));
    const int hold = key <= kQ && random() % 2 ? 8000 : 500;
    held.emplace_back(key, ms + 50 + static_cast<int>(random() % hold));
  }
  return events;
}

TEST(KioskQuitChord, QuitsOnlyWhenHeldThreeSecondsAlone) {
  struct Case {
    std::string name;
    std::vector<Event> events;
    std::optional<int> quits_at;  // ms
    int counts_started_at_least = 0;
  };
  const std::vector<Case> cases = {
      {"held three seconds", {Down(0, kLeftCtrl), Down(10, kLeftAlt), Down(20, kQ)}, 3020},
      {"any order, the right-hand modifiers",
       {Down(0, kQ), Down(100, kRightAlt), Down(200, kRightCtrl)},
       3200},
      {"Q's key repeat does not restart the count",
       {Down(0, kLeftCtrl), Down(0, kLeftAlt), Down(0, kQ), Down(500, kQ), Down(2900, kQ)},
       3000},
      {"Q let go just before the end",
       {Down(0, kLeftCtrl), Down(0, kLeftAlt), Down(0, kQ), Up(2990, kQ)},
       std::nullopt},
      {"Ctrl let go and pressed again starts afresh",
       {Down(0, kLeftCtrl), Down(0, kLeftAlt), Down(0, kQ), Up(2000, kLeftCtrl),
        Down(2500, kLeftCtrl)},
       5500},
      {"one of two Ctrl keys let go keeps the count",
       {Down(0, kLeftCtrl), Down(0, kRightCtrl), Down(0, kLeftAlt), Down(0, kQ),
        Up(1000, kRightCtrl)},
       3000},
      {"a second Ctrl pressed during the count cancels it",
       {Down(0, kLeftCtrl), Down(0, kLeftAlt), Down(0, kQ), Down(1000, kRightCtrl)},
       std::nullopt},
      {"another key in between cancels, even once let go",
       {Down(0, kLeftCtrl), Down(0, kLeftAlt), Down(0, kQ), Down(1500, kA), Up(1600, kA)},
       std::nullopt},
      {"after a cancel, Q pressed again counts from then",
       {Down(0, kLeftCtrl), Down(0, kLeftAlt), Down(0, kQ), Down(1500, kA), Up(1600, kA),
        Up(2000, kQ), Down(2100, kQ)},
       5100},
      {"another key held from before keeps it from starting",
       {Down(0, kSpace), Down(10, kLeftCtrl), Down(20, kLeftAlt), Down(30, kQ)},
       std::nullopt},
      {"Ctrl+Q without Alt", {Down(0, kLeftCtrl), Down(0, kQ)}, std::nullopt},
      {"Alt+Q without Ctrl", {Down(0, kLeftAlt), Down(0, kQ)}, std::nullopt},
      {"a release of a key never pressed changes nothing",
       {Up(0, kA), Down(10, kLeftCtrl), Down(10, kLeftAlt), Down(10, kQ), Up(20, kTab)},
       3010},
      // The chord comes together again and again, and each time a key
      // pressed in between ends the count.
      {"mashed for a minute", Mashing(1), std::nullopt, 10},
      {"mashed for a minute, another child", Mashing(2), std::nullopt, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = Play(c.events, 70000);
    EXPECT_EQ(o.quits_at, c.quits_at);
    EXPECT_GE(o.counts_started, c.counts_started_at_least);
  }
}

TEST(KioskQuitChord, ResetForgetsKeysWhoseReleaseNeverCame) {
  KioskQuitChord chord;
  const Clock::time_point t0{};
  chord.Press(kLeftCtrl, ChordRole::kCtrl, t0);
  chord.Press(kLeftAlt, ChordRole::kAlt, t0);
  chord.Press(kQ, ChordRole::kQ, t0);
  EXPECT_EQ(chord.DueAt(), t0 + KioskQuitChord::kHoldFor);
  // The window lost the keyboard: the releases go elsewhere.
  chord.Reset();
  EXPECT_FALSE(chord.Done(t0 + std::chrono::seconds(10)));
  // Only Q pressed afterwards: the old Ctrl and Alt no longer count.
  chord.Press(kQ, ChordRole::kQ, t0 + std::chrono::seconds(11));
  EXPECT_FALSE(chord.Done(t0 + std::chrono::seconds(20)));
}

}  // namespace
}  // namespace bj::platform
