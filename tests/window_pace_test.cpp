// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps machine time's pace: each frame it puts up and each
// speaker change it hands to the sound comes at the wall time of its
// machine time, whatever the machine ran ahead in between. The window's
// bench log gives both times of every one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/machine_clock.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;

struct LogLine {
  std::string what;  // key, present, speaker or anchor
  double wall_s = 0;
  double machine_s = 0;
};

std::vector<LogLine> ReadLog(const std::filesystem::path& path) {
  std::vector<LogLine> lines;
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream fields(text);
    LogLine line;
    long long ns = 0;
    unsigned long long cycles = 0;
    if (!(fields >> line.what >> ns >> cycles)) continue;
    line.wall_s = ns / 1e9;
    line.machine_s = platform::SecondsFromCycles(cycles);
    lines.push_back(line);
  }
  return lines;
}

// How late every present and speaker change from machine time `from_s`
// to `to_s` went out by the anchor in force, in ms, relative to their
// median. (A stall or a key moves the anchor; measured against one clock
// throughout, the outputs before the move would look early or late by it.)
std::vector<double> Lateness(const std::vector<LogLine>& log, double from_s, double to_s) {
  std::vector<double> offsets;
  double anchor_s = 0;  // the anchor's wall time minus its machine time
  for (const LogLine& line : log) {
    if (line.what == "anchor") anchor_s = line.wall_s - line.machine_s;
    if (line.what != "present" && line.what != "speaker") continue;
    if (line.machine_s < from_s || line.machine_s > to_s) continue;
    offsets.push_back((line.wall_s - line.machine_s - anchor_s) * 1000);
  }
  if (offsets.empty()) return offsets;
  std::vector<double> sorted = offsets;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const double median = sorted[sorted.size() / 2];
  for (double& offset : offsets) offset -= median;
  return offsets;
}

// Waits until the log has a line of machine time `seconds` or later.
bool LogReaches(const std::filesystem::path& path, double seconds,
                testing::WallClock::duration limit) {
  const auto end = testing::WallClock::now() + limit;
  while (testing::WallClock::now() < end) {
    const std::vector<LogLine> log = ReadLog(path);
    if (!log.empty() && log.back().machine_s >= seconds) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

TEST(WindowPace, TitleTunesAndTheNamesShowKeepMachineTime) {
  if (const std::string tool = testing::MissingWindowTool(); !tool.empty()) {
    GTEST_SKIP() << tool << " is not installed";
  }
  const testing::PrivateDisplay display;
  ASSERT_TRUE(display.ok()) << "no X server could be started";
  const testing::ScratchFolder folder("window-pace");
  const std::filesystem::path log_path = folder / "bench.log";
  testing::WindowedProgram program(display);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, {"--disk", BRAMBLEJOY_TEST_IMAGE},
                            {{"BRAMBLEJOY_BENCH_LOG=" + log_path.string(), "SDL_AUDIODRIVER=disk",
                              "SDL_DISKAUDIOFILE=/dev/null"},
                             {},
                             {}}));
  // The title plays its two tunes for the first 9.4 s; the menu follows.
  ASSERT_TRUE(LogReaches(log_path, 10.5, 30s));
  // The Names show for the name "ab".
  for (const char* key : {"2", "a", "b", "Return"}) {
    program.Type(key);
    std::this_thread::sleep_for(400ms);
  }
  std::vector<LogLine> log = ReadLog(log_path);
  const auto last_key =
      std::find_if(log.rbegin(), log.rend(), [](const LogLine& l) { return l.what == "key"; });
  ASSERT_NE(last_key, log.rend()) << "the keys did not reach the window";
  const double show_from = last_key->machine_s;
  ASSERT_TRUE(LogReaches(log_path, show_from + 18, 40s));
  log = ReadLog(log_path);

  struct Span {
    const char* name;
    double from_s, to_s;
  };
  for (const Span& span :
       {Span{"the title's tunes", 0, 9.4}, Span{"the Names show", show_from, show_from + 18}}) {
    SCOPED_TRACE(span.name);
    const std::vector<double> lateness = Lateness(log, span.from_s, span.to_s);
    ASSERT_GT(lateness.size(), 50u);
    // A frame may wait up to one frame (16 ms) for the one before; a
    // loaded machine may wake a few ms late. Running fast or slow, or
    // drifting, puts them hundreds of ms apart.
    const auto in_step = std::count_if(lateness.begin(), lateness.end(),
                                       [](double ms) { return ms > -5 && ms < 30; });
    EXPECT_GE(in_step, static_cast<long>(lateness.size() * 95 / 100));
    const auto [early, late] = std::minmax_element(lateness.begin(), lateness.end());
    EXPECT_GT(*early, -50);
    EXPECT_LT(*late, 100);
  }
  program.AskToClose();
  program.Exit(3s);
}

}  // namespace
}  // namespace bj
