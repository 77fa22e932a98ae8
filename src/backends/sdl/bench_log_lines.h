// SPDX-License-Identifier: GPL-3.0-or-later
// The window's bench log (bench_log.h) read back, for the pace test and
// bench/run's figures: each line's kind, wall time and machine time, and
// how far each frame and speaker change of a span came from the rest.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sdl/sdl_names.h"
#include "platform/machine_clock.h"

namespace bj::sdl {

struct BenchLogLine {
  std::string what;  // key, present, speaker or anchor
  double wall_s = 0;
  double machine_s = 0;
};

inline std::vector<BenchLogLine> ReadBenchLog(const std::string& path) {
  std::vector<BenchLogLine> lines;
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) {
    std::istringstream fields(text);
    BenchLogLine line;
    long long ns = 0;
    unsigned long long cycles = 0;
    if (!(fields >> line.what >> ns >> cycles)) continue;
    line.wall_s = ns / 1e9;
    line.machine_s = SecondsFromCycles(cycles);
    lines.push_back(line);
  }
  return lines;
}

// How late every present and speaker change from machine time `from_s`
// to `to_s` went out by the pacer's anchor in force, in ms, relative to
// their median. (A stall or a key moves the anchor; measured against one
// clock throughout, the outputs on one side of the move would look early
// or late by it.)
inline std::vector<double> PaceFromMedian(const std::vector<BenchLogLine>& log, double from_s,
                                          double to_s) {
  std::vector<double> offsets;
  double anchor_s = 0;  // the anchor's wall time minus its machine time
  for (const BenchLogLine& line : log) {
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

}  // namespace bj::sdl
