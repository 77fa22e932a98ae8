// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: the program left alone, playing its demonstration over and
// over. Here three cycles; tools/reliability/soak runs a day of machine
// time (BRAMBLEJOY_SOAK_SECONDS) and compares the process's memory before
// and after.
//
// Every cycle must be the one before it again: the demonstration starts
// the same number of menu wraps after the last one ended, at the same
// machine time after it, and does the same things at the same times
// (every trace event, times taken from the cycle's start). The first cycle
// is not compared: it follows start-up, not a demonstration, so it begins
// at another phase of the timer's tick (Draw's cursor blinks by the tick)
// and after another last tune (which the random tunes' no-repeat rule
// reads).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "host/json_trace.h"
#include "support/every_layer.h"
#include "support/hang_watch.h"
#include "support/harness.h"

namespace bj {
namespace {

using platform::Cycles;

// Resident memory of this process, in KiB.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * 4;
}

// Keeps the events of the running cycle and of the one before, no more,
// so that memory stays flat however long the soak runs. Times count from
// the cycle's start, in cycles.
class CycleTrace final : public EventListener {
 public:
  explicit CycleTrace(const platform::Pc& pc) : pc_(pc) {}

  void OnEvent(const ProgramEvent& event) override {
    if (!InTraceFile(event)) return;
    if (const auto* demo = std::get_if<event::Demo>(&event)) {
      if (demo->on) {
        StartCycle();
      } else {
        stopped_at_ = pc_.Now();
      }
    }
    current_.emplace_back(pc_.Now() - cycle_start_, host::TraceFields(event));
    if (std::holds_alternative<event::Show>(event) && menu_after_stop_) ++wraps_;
    if (std::holds_alternative<event::Menu>(event) && stopped_at_) menu_after_stop_ = true;
  }

  int cycles = 0;  // demonstrations started
  std::vector<std::string> problems;
  Cycles gap = 0;  // from the end of the last demonstration to the start of this one
  int wraps = 0;   // menu wraps in that gap

 private:
  void StartCycle() {
    if (stopped_at_) {
      const Cycles this_gap = pc_.Now() - *stopped_at_;
      if (cycles >= 2 && this_gap != gap) {
        problems.push_back("cycle " + std::to_string(cycles + 1) + " started " +
                           std::to_string(this_gap) + " cycles after the last ended, not " +
                           std::to_string(gap));
      }
      if (wraps_ != 8) {
        problems.push_back("cycle " + std::to_string(cycles + 1) + " started after " +
                           std::to_string(wraps_) + " menu wraps");
      }
      gap = this_gap;
      wraps = wraps_;
    }
    if (cycles >= 3 && current_ != previous_) {
      std::size_t i = 0;
      while (i < current_.size() && i < previous_.size() && current_[i] == previous_[i]) ++i;
      problems.push_back("cycle " + std::to_string(cycles) +
                         " differs from the one before at event " + std::to_string(i) + " of " +
                         std::to_string(current_.size()));
    }
    previous_.swap(current_);
    current_.clear();
    cycle_start_ = pc_.Now();
    stopped_at_.reset();
    menu_after_stop_ = false;
    wraps_ = 0;
    ++cycles;
  }

  const platform::Pc& pc_;
  Cycles cycle_start_ = 0;
  std::optional<Cycles> stopped_at_;
  bool menu_after_stop_ = false;
  int wraps_ = 0;
  // Each event's time and its fields as the trace file writes them.
  std::vector<std::pair<Cycles, std::string>> current_, previous_;
};

TEST(Soak, TheDemonstrationCyclesUnchanged) {
  const char* seconds = std::getenv("BRAMBLEJOY_SOAK_SECONDS");
  // Without a length, three whole cycles: up to the start of the fourth.
  const double limit = seconds ? std::atof(seconds) : 2000;
  const int cycles = seconds ? 0 : 4;

  testing::Machine m;
  CycleTrace trace(m.pc);
  m.HearInstead(&trace);
  testing::HangWatch hang("soak");
  std::optional<long> memory_before;
  Cycles measured_at = 0;
  const auto watch = m.Watching([&](platform::Pc& pc) {
    hang.Moved(pc.Now());
    // Measured once the third cycle runs, when everything (the trace's two
    // cycles included) has been through its first use.
    if (!memory_before && trace.cycles == 3) {
      memory_before = ResidentKiB();
      measured_at = pc.Now();
    }
    if (cycles > 0 && trace.cycles >= cycles) throw platform::QuitRequested{};
  });
  m.RunProgramUntil(limit);
  const long memory_after = ResidentKiB();

  for (const std::string& problem : trace.problems) ADD_FAILURE() << problem;
  EXPECT_GE(trace.cycles, 3);
  EXPECT_EQ(trace.wraps, 8);
  const double hours = platform::SecondsFromCycles(m.pc.Now()) / 3600;
  std::cout << "soak: " << trace.cycles << " demonstrations in " << hours << " machine hours, each "
            << platform::SecondsFromCycles(trace.gap) << " s after the last; resident memory "
            << memory_before.value_or(0) << " KiB at the third cycle ("
            << platform::SecondsFromCycles(measured_at) << " s), " << memory_after
            << " KiB at the end\n";
  if (seconds && memory_before) {
    // A day of cycles may not grow the process: the program allocates
    // nothing as it runs, and the trace keeps two cycles.
    EXPECT_LE(memory_after - *memory_before, 1024) << "resident memory grew over the soak";
  }
}

}  // namespace
}  // namespace bj
