// SPDX-License-Identifier: GPL-3.0-or-later
// The window closed many times in a row on a starved X server, with no
// sound device (closing one waits for the audio thread, which hides the
// race): every close ends the program with status 0 and nothing on
// standard error but the warning about the sound. A close that races the
// wake-up SDL sends to its window used to end in an X error and status 1,
// about one close in seven.
//
// Takes about a minute and a half: runs only with BRAMBLEJOY_SLOW_TESTS=1
// (script/test-deep sets it).
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "support/every_layer.h"
#include "support/x_session.h"

namespace bj {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Busy processes on every processor for as long as this lives.
class CpuLoad {
 public:
  CpuLoad() {
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    for (long i = 0; i < std::max(2L, processors); ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        volatile unsigned long n = 0;
        for (;;) n = n + 1;
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~CpuLoad() {
    for (const pid_t pid : pids_) testing::Kill(pid);
  }
  CpuLoad(const CpuLoad&) = delete;
  CpuLoad& operator=(const CpuLoad&) = delete;

 private:
  std::vector<pid_t> pids_;
};

TEST(CloseRace, FiftyClosesUnderLoadEachEndCleanly) {
  if (!std::getenv("BRAMBLEJOY_SLOW_TESTS")) {
    GTEST_SKIP() << "takes a minute and a half: BRAMBLEJOY_SLOW_TESTS=1 runs it";
  }
  if (const std::string tool = testing::MissingWindowTool(); !tool.empty()) {
    GTEST_SKIP() << tool << " is not installed";
  }
  const testing::PrivateDisplay display;
  ASSERT_TRUE(display.ok()) << "no private X server could be started";
  const testing::ScratchFolder scratch("close_race");
  const CpuLoad load;
  int clean = 0;
  for (int run = 0; run < 50; ++run) {
    SCOPED_TRACE("close " + std::to_string(run + 1));
    const fs::path output = scratch / ("output" + std::to_string(run) + ".txt");
    testing::WindowedProgram program(display);
    testing::SpawnOptions options;
    options.env = {"SDL_AUDIODRIVER=bramblejoy_no_such_driver"};
    options.output = output;
    ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, {"--scale", "1", "--disk", BRAMBLEJOY_TEST_IMAGE},
                              options))
        << "no window named Bramblejoy appeared";
    // Into the title's tune, where the program sleeps between notes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200 + 37 * (run % 8)));
    ASSERT_TRUE(program.AskToClose());
    const std::optional<int> status = program.Exit(20s);
    const std::string err = testing::FileText(output);
    EXPECT_EQ(status, std::optional<int>(0)) << err;
    std::istringstream lines(err);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
      EXPECT_NE(line.find("sound"), std::string::npos) << "more than the sound warning: " << err;
    }
    EXPECT_EQ(count, 1) << err;
    // The window is gone: asking again says so rather than ending the test.
    EXPECT_FALSE(program.AskToClose());
    clean += status == std::optional<int>(0) && count == 1;
  }
  EXPECT_EQ(clean, 50);
}

}  // namespace
}  // namespace bj
