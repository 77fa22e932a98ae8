// SPDX-License-Identifier: GPL-3.0-or-later
// The gentle settings against the default run: with each one the program
// does what the adults asked and, where they asked nothing of it, exactly
// what it does without them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/gentle_settings.h"
#include "host/json_trace.h"
#include "support/every_layer.h"
#include "support/harness.h"
#include "support/x_session.h"

namespace bj {
namespace {

using testing::Event;
using testing::Machine;

// Each call builds its own Machine, so no state passes from one run to the next. The options are
// set before the run starts, and the events are copied out because the Machine ends with this
// function.
std::vector<Event> RunStarted(const LaunchOptions& launch, double until) {
  Machine m;
  m.program->launch = launch;
  m.RunProgramUntil(until);
  return m.trace.events;
}

// The comparison is strict: an event at exactly `t` is left out. A cut at `demo_start` therefore
// drops the demo event itself, which a run without a demonstration cannot have.
std::vector<Event> Until(const std::vector<Event>& events, double t) {
  std::vector<Event> out;
  for (const Event& e : events) {
    if (e.t < t) out.push_back(e);
  }
  return out;
}

// Keeps the recorded order, so the callers can take front() as the first event of its kind and
// back() as the last.
std::vector<Event> Named(const std::vector<Event>& events, const std::string& ev) {
  std::vector<Event> out;
  for (const Event& e : events) {
    if (e.ev == ev) out.push_back(e);
  }
  return out;
}

// The program's own events: the trace file's kinds, as --trace writes them.
std::vector<std::string> TraceKinds(const std::vector<Event>& events) {
  std::vector<std::string> out;
  for (const Event& e : events) {
    // The time is put in front of the fields, so two lists agree only if the same events came at
    // the same times, to the six decimals std::to_string writes.
    if (InTraceFile(e.event)) out.push_back(std::to_string(e.t) + host::TraceFields(e.event));
  }
  return out;
}

TEST(LaunchOptions, EachDoesWhatItSaysAndNothingElse) {
  const std::vector<Event> plain = RunStarted({}, 400);
  const std::vector<Event> demos = Named(plain, "demo");
  // The first demo event is taken as the start and the second as the end, so the run must be long
  // enough to hold both.
  ASSERT_GE(demos.size(), 2u);
  const double demo_start = demos[0].t;
  const double demo_end = demos[1].t;

  // Off: no demonstration, and the same program up to where it began.
  const std::vector<Event> off = RunStarted({.demo = false}, 400);
  EXPECT_TRUE(Named(off, "demo").empty());
  EXPECT_EQ(TraceKinds(Until(off, demo_start)), TraceKinds(Until(plain, demo_start)));

  // Keep the Level: the demonstration plays as always, and its end puts
  // Level 1 back where it leaves Level 3.
  const std::vector<Event> kept = RunStarted({.keep_level = true}, 336);
  EXPECT_EQ(TraceKinds(Until(kept, demo_end)), TraceKinds(Until(plain, demo_end)));
  // The plain run goes on to 400, so it is cut to the 336 of the kept run; otherwise a later Level
  // event could be the last one compared.
  const std::vector<Event> levels_plain = Named(Until(plain, 336), "level");
  const std::vector<Event> levels_kept = Named(kept, "level");
  ASSERT_FALSE(levels_plain.empty());
  ASSERT_FALSE(levels_kept.empty());
  EXPECT_EQ(levels_plain.back().As<event::Level>().level, 3)
      << "the demonstration leaves Level 3 by itself";
  EXPECT_EQ(levels_kept.back().As<event::Level>().level, 1);
  // The last Level event may fall on the very moment the demonstration ends, but not before it.
  EXPECT_GE(levels_kept.back().t, demo_end);

  // A start Level: the menu's first Level, before any key.
  const std::vector<Event> level2 = RunStarted({.start_level = 2}, 20);
  ASSERT_FALSE(Named(level2, "level").empty());
  EXPECT_EQ(Named(level2, "level").front().As<event::Level>().level, 2);

  // A start activity: Match entered after the title with no key typed.
  const std::vector<Event> match = RunStarted({.start_activity = 3}, 30);
  const std::vector<Event> entered = Named(match, "activity");
  ASSERT_FALSE(entered.empty());
  EXPECT_EQ(entered.front().As<event::Activity>().id, testing::IdOf(ActivityId::kMatch));
  EXPECT_TRUE(entered.front().As<event::Activity>().enter);
  // Keys may follow the entry, but none may come before it or at the same time; with no keys at
  // all the loop has nothing to check.
  for (const Event& key : Named(match, "key")) EXPECT_GT(key.t, entered.front().t);
  EXPECT_EQ(TraceKinds(Until(match, Named(plain, "menu").front().t)),
            TraceKinds(Until(plain, Named(plain, "menu").front().t)))
      << "the title and start-up are the program's own";
}

TEST(LaunchOptions, ARecordingNamesThemAndItsReplayTakesThemUp) {
  LaunchOptions launch;
  EXPECT_EQ(host::RecordedSettings(launch), "") << "a default recording is as it was";
  launch.demo = false;
  launch.keep_level = true;
  launch.start_activity = 6;
  // Bit 0 stands for A, so 0b1011, with bits 0, 1 and 3 set, is written as ABD in the line below.
  launch.practice = {.letters = 0b1011, .numbers_up_to = 5, .hold_level = true};
  const std::string line =
      "# recorded by bramblejoy 1.0, disk image sha256 none" + host::RecordedSettings(launch);
  // The recorded text brings its own leading space, as the header part ends in "none".
  // `start_level` was left alone and so is not named.
  EXPECT_EQ(line,
            "# recorded by bramblejoy 1.0, disk image sha256 none settings: demo=off "
            "keep-level=true start-activity=6 letters=ABD numbers-up-to=5 hold-level=true");
  // Starts from the defaults, so whatever matches `launch` at the end beyond them was read back
  // from the line.
  host::GentleSettings back;
  for (const auto& [name, value] : host::SettingsOfRecording(line)) {
    // An empty string means the setting was accepted.
    EXPECT_EQ(host::ApplyGentleSetting(back, name, value), "") << name;
  }
  EXPECT_EQ(back.launch, launch);
}

struct Outcome {
  int status = -1;
  std::string err;
};

// Runs in the scratch folder, so file names in `options` are relative to it. The options are not
// quoted, which lets the shell split them into arguments, and err.txt is written anew by each run.
Outcome Headless(const testing::ScratchFolder& scratch, const std::string& options) {
  const std::string command = "cd '" + scratch.path().string() + "' && timeout 60 '" +
                              BRAMBLEJOY_BINARY + "' --headless --disk '" + BRAMBLEJOY_TEST_IMAGE +
                              "' " + options + " 2> err.txt";
  // std::system gives a wait status, not an exit code, so it has to be unpacked. A run stopped by
  // `timeout` shows up as 124.
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::FileText(scratch / "err.txt")};
}

TEST(LaunchOptions, HeadlessQuietDemonstrationIsSilentAndTracedAsAlways) {
  const testing::ScratchFolder scratch("quiet_demo");
  ASSERT_EQ(Headless(scratch, "--until 340 --trace plain.jsonl").status, 0);
  ASSERT_EQ(Headless(scratch, "--until 340 --demo quiet --trace q.jsonl --wav q.wav").status, 0);
  // The whole files are compared, so quiet may change neither an event nor its time.
  EXPECT_EQ(testing::FileText(scratch / "q.jsonl"), testing::FileText(scratch / "plain.jsonl"));
  const std::string wav = testing::FileText(scratch / "q.wav");
  ASSERT_GT(wav.size(), 44u);
  // 16-bit mono samples after the 44-byte header; the demonstration runs
  // from about 109 s to 330 s.
  const auto loudest = [&](double from, double to) {
    int most = 0;
    const std::size_t rate = 44100;
    // `i` counts samples, two bytes each: second 110 begins at sample 4851000, which is byte
    // 9702044. The second condition stops before a sample whose high byte would lie past the end.
    for (std::size_t i = static_cast<std::size_t>(from * rate);
         i < static_cast<std::size_t>(to * rate) && 44 + 2 * i + 1 < wav.size(); ++i) {
      // The low byte comes first. Going through uint8_t keeps a negative char from spilling into
      // the other bits, and int16_t brings the sign back: FF FF becomes 65535 and then -1.
      const int v = static_cast<int16_t>(static_cast<uint8_t>(wav[44 + 2 * i]) |
                                         static_cast<uint8_t>(wav[45 + 2 * i]) << 8);
      most = std::max(most, std::abs(v));
    }
    return most;
  };
  EXPECT_GT(loudest(0, 100), 0) << "the title's tunes are heard";
  // The window stays one second inside the demonstration at both ends, clear of the sound around
  // it.
  EXPECT_EQ(loudest(110, 329), 0) << "nothing heard while the demonstration runs";

  // A recording that names demo=off replays without a demonstration.
  std::ofstream(scratch / "r.keys")
      << "# recorded by bramblejoy 1.0, disk image sha256 none settings: demo=off\n";
  ASSERT_EQ(Headless(scratch, "--until 200 --keys r.keys --trace r.jsonl").status, 0);
  // 200 s is well past the 109 s or so at which a demonstration would begin, so its absence here
  // means it was left out, not still to come.
  EXPECT_EQ(testing::FileText(scratch / "r.jsonl").find("\"demo\""), std::string::npos);
  std::ofstream(scratch / "bad.keys")
      << "# recorded by bramblejoy 9.0, disk image sha256 none settings: colour=pink\n";
  const Outcome bad = Headless(scratch, "--until 2 --keys bad.keys");
  // Exactly 1 is the program's own refusal; a timeout or an abnormal end would give another
  // number.
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("bad.keys:1: the recording names a setting unknown here: colour"),
            std::string::npos)
      << bad.err;
}

}  // namespace
}  // namespace bj
