// SPDX-License-Identifier: GPL-3.0-or-later
// Taps on the picture: the menu's lines and Match's rows stand for their
// keys where they are drawn, a tap there gives the same events, the same
// screen and the same recording as the key, a tap anywhere else (or in an activity without
// areas) does nothing, and the demonstration declares no areas.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/key_recorder.h"
#include "host/tap_targets.h"
#include "platform/keymap.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Event;
using testing::Machine;

struct Point {
  int x = 0;
  int y = 0;
};

// Either a key or a tap at a point of the picture, given `delay` seconds
// after the `nth` event named `after` (1 = the first).
struct Input {
  std::string after;
  int nth = 1;
  double delay = 1;
  std::optional<std::string> key;
  std::optional<Point> tap;
};

Input KeyAfter(std::string after, int nth, double delay, std::string key) {
  return {std::move(after), nth, delay, std::move(key), std::nullopt};
}
Input TapAfter(std::string after, int nth, double delay, Point tap) {
  return {std::move(after), nth, delay, std::nullopt, tap};
}

struct Outcome {
  std::vector<Event> events;
  std::vector<uint8_t> screen;
  std::vector<std::string> recording;  // the session's key script
};

// Runs the program until `until` machine seconds with `inputs`, pushing
// each key, and each tap as the key its area stands for, the way a
// backend does.
Outcome RunWith(const std::vector<Input>& inputs, double until) {
  Machine m;
  host::TapTargets targets;
  m.program->events.Listen(targets);
  std::vector<std::string> recording;
  host::KeyRecorder recorder([&](const std::string& line) { recording.push_back(line); }, "test",
                             "");
  m.pc.SetKeyObserver(&recorder);
  struct Pending {
    Input input;
    double due = -1;
    bool done = false;
  };
  std::vector<Pending> pending;
  for (const Input& in : inputs) pending.push_back({in});
  auto watch = m.Watching([&](platform::Pc& pc) {
    const double now = platform::SecondsFromCycles(pc.Now());
    for (Pending& p : pending) {
      if (p.done) continue;
      if (p.due < 0) {
        int seen = 0;
        for (const Event& e : m.trace.events) {
          if (e.ev == p.input.after && ++seen == p.input.nth) p.due = e.t + p.input.delay;
        }
        if (p.due < 0) continue;
      }
      if (now < p.due) continue;
      p.done = true;
      if (p.input.key) {
        pc.PushKey(*platform::KeyFromName(*p.input.key));
      } else if (auto key = targets.KeyAt(p.input.tap->x, p.input.tap->y)) {
        pc.PushKey(*key);
      }
    }
  });
  m.RunProgramUntil(until);
  const uint8_t* video = m.pc.Video();
  m.pc.SetKeyObserver(nullptr);
  return {m.trace.events, {video, video + platform::kVideoBytes}, recording};
}

// The middle of a menu line's text, and of a digit in front of one of
// Match's rows, where the program draws them.
constexpr Point MenuLine(int item) {
  return {6 * 16 + 24, (2 * item + 4) * 8 + 8};
}
constexpr Point MatchRow(int row) {
  return {8 * 16 + 8, (13 + 3 * row) * 8 + 8};
}

TEST(TapAreas, ATapGivesWhatItsKeyGives) {
  struct Case {
    std::string name;
    std::vector<Input> keys;
    std::vector<Input> taps;
  } cases[] = {
      {"menu line 3 Match", {KeyAfter("menu", 1, 1, "3")}, {TapAfter("menu", 1, 1, MenuLine(2))}},
      {"menu line 1 Draw", {KeyAfter("menu", 1, 1, "1")}, {TapAfter("menu", 1, 1, MenuLine(0))}},
      {"menu line 9 Level", {KeyAfter("menu", 1, 1, "9")}, {TapAfter("menu", 1, 1, MenuLine(8))}},
      {"a line's marker",
       {KeyAfter("menu", 1, 1, "5")},
       {TapAfter("menu", 1, 1, Point{4 * 16 + 4, 12 * 8 + 4})}},
      {"Match's first row",
       {KeyAfter("menu", 1, 1, "3"), KeyAfter("question", 1, 1, "1")},
       {KeyAfter("menu", 1, 1, "3"), TapAfter("question", 1, 1, MatchRow(0))}},
      {"Match's second row",
       {KeyAfter("menu", 1, 1, "3"), KeyAfter("question", 1, 1, "2")},
       {KeyAfter("menu", 1, 1, "3"), TapAfter("question", 1, 1, MatchRow(1))}},
      {"Match's third row, between its figures",
       {KeyAfter("menu", 1, 1, "3"), KeyAfter("question", 1, 1, "3")},
       {KeyAfter("menu", 1, 1, "3"), TapAfter("question", 1, 1, Point{12 * 16 + 8, 19 * 8 + 2})}},
  };
  for (const Case& c : cases) {
    const Outcome keyed = RunWith(c.keys, 40);
    const Outcome tapped = RunWith(c.taps, 40);
    EXPECT_EQ(tapped.events, keyed.events) << c.name;
    EXPECT_EQ(tapped.screen, keyed.screen) << c.name;
    EXPECT_GT(keyed.recording.size(), 1u) << c.name;  // the version line, then the keys
    EXPECT_EQ(tapped.recording, keyed.recording) << c.name;
  }
}

TEST(TapAreas, ATapOutsideEveryAreaDoesNothing) {
  const struct Case {
    std::string name;
    std::vector<Input> inputs;
    std::vector<Input> without;
  } cases[] = {
      {"the menu's top corner", {TapAfter("menu", 1, 1, Point{8, 8})}, {}},
      {"right of the menu's lines", {TapAfter("menu", 1, 1, Point{300, 70})}, {}},
      {"a menu line inside Draw",
       {KeyAfter("menu", 1, 1, "1"), TapAfter("activity", 1, 2, MenuLine(2))},
       {KeyAfter("menu", 1, 1, "1")}},
      {"Match's model row",
       {KeyAfter("menu", 1, 1, "3"), TapAfter("question", 1, 1, Point{5 * 16, 6 * 8 + 8})},
       {KeyAfter("menu", 1, 1, "3")}},
  };
  for (const Case& c : cases) {
    const Outcome with = RunWith(c.inputs, 40);
    const Outcome without = RunWith(c.without, 40);
    EXPECT_EQ(with.events, without.events) << c.name;
    EXPECT_EQ(with.screen, without.screen) << c.name;
  }
}

// How many areas are in force: nine lines on the menu, three rows while
// Match asks, none in Draw or while the demonstration runs, and the
// menu's again once it is back.
TEST(TapAreas, TheSetInForceFollowsTheScreens) {
  Machine m;
  host::TapTargets targets;
  m.program->events.Listen(targets);
  std::vector<std::pair<double, std::size_t>> counts;  // at each tick (55 ms)
  auto watch = m.Watching([&](platform::Pc& pc) {
    counts.emplace_back(platform::SecondsFromCycles(pc.Now()), targets.Areas().size());
  });
  m.TypeAfterMenu(1, "3");
  m.TypeAfterMenu(12, "return");
  m.TypeAfterMenu(14, "1");
  m.TypeAfterMenu(17, "return");
  m.RunProgramUntil(400);  // past the first demonstration
  const auto count_at = [&](double t) {
    std::size_t n = 0;
    for (const auto& [at, count] : counts) {
      if (at <= t) n = count;
    }
    return n;
  };
  const auto nth = [&](const std::string& ev, int n) {
    for (const Event& e : m.trace.events) {
      if (e.ev == ev && --n == 0) return e.t;
    }
    ADD_FAILURE() << "no " << ev;
    return 0.0;
  };
  EXPECT_EQ(count_at(nth("menu", 1) + 0.5), 9u);
  EXPECT_EQ(count_at(nth("question", 1) + 0.5), 3u);
  EXPECT_EQ(count_at(nth("answer", 1) + 0.1), 0u) << "the reveal after a right answer";
  EXPECT_EQ(count_at(nth("menu", 2) + 0.5), 9u);
  EXPECT_EQ(count_at(nth("activity", 3) + 1), 0u) << "Draw";
  EXPECT_EQ(count_at(nth("menu", 3) + 0.5), 9u);
  bool demo = false;
  for (const Event& e : m.trace.events) {
    if (e.ev == "demo") demo = e.As<event::Demo>().on;
    EXPECT_FALSE(demo && e.ev == "tap_area") << "at " << e.t;
  }
  EXPECT_EQ(count_at(nth("demo", 1) + 0.1), 0u);
  EXPECT_EQ(count_at(nth("menu", 4) + 0.5), 0u) << "the demonstration's own menu";
}

}  // namespace
}  // namespace bj
