// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps machine time's pace: each frame it puts up and each
// speaker change it hands to the sound comes no earlier than the wall time
// of its machine time, whatever the machine ran ahead in between. The
// window's bench log gives both times of every one; how late they come
// depends on the machine's load and is measured by bench/run.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "backends/sdl/bench_log_lines.h"
#include "support/every_layer.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;

using sdl::BenchLogLine;
using sdl::ReadBenchLog;

// Waits until the log has a line of machine time `seconds` or later.
bool LogReaches(const std::filesystem::path& path, double seconds,
                testing::WallClock::duration limit) {
  const auto end = testing::WallClock::now() + limit;
  while (testing::WallClock::now() < end) {
    const std::vector<BenchLogLine> log = ReadBenchLog(path);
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
  // The show starts at the last of the four keys, once the window has it.
  std::vector<BenchLogLine> log;
  ASSERT_TRUE(testing::Eventually(
      [&] {
        log = ReadBenchLog(log_path);
        return std::count_if(log.begin(), log.end(),
                             [](const BenchLogLine& l) { return l.what == "key"; }) >= 4;
      },
      10s))
      << "the keys did not reach the window";
  const auto last_key =
      std::find_if(log.rbegin(), log.rend(), [](const BenchLogLine& l) { return l.what == "key"; });
  ASSERT_NE(last_key, log.rend()) << "the keys did not reach the window";
  const double show_from = last_key->machine_s;
  ASSERT_TRUE(LogReaches(log_path, show_from + 18, 40s));
  log = ReadBenchLog(log_path);

  struct Span {
    const char* name;
    double from_s, to_s;
  };
  for (const Span& span :
       {Span{"the title's tunes", 0, 9.4}, Span{"the Names show", show_from, show_from + 18}}) {
    SCOPED_TRACE(span.name);
    const std::vector<double> lateness = sdl::PaceFromMedian(log, span.from_s, span.to_s);
    // Every frame and speaker change of the span was put up or handed on.
    ASSERT_GT(lateness.size(), 50u);
    // None before its machine time: a busy machine only makes them late
    // (how late is a figure of bench/run, not a check), so one well
    // before the median came early. Ahead by a step, the window would be
    // hundreds of ms early.
    EXPECT_GT(*std::min_element(lateness.begin(), lateness.end()), -50);
  }
  program.AskToClose();
  program.Exit(3s);
}

}  // namespace
}  // namespace bj
