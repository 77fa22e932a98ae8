// SPDX-License-Identifier: GPL-3.0-or-later
// How closely the window kept machine time's pace, from its bench log
// (BRAMBLEJOY_BENCH_LOG): over the frames put up and speaker changes of a
// span of machine time, each one's wall time minus its machine time,
// taken from their median. Prints how many there were, the percentage
// within a step (5 ms early to 30 ms late: a frame may wait a frame for
// the one before, a busy machine wake a few ms late), the latest and the
// earliest, in ms.
//
//   pace_lateness LOG FROM_S TO_S
//   pace_lateness LOG --after-last-key SECONDS
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backends/sdl/bench_log_lines.h"

int main(int argc, char** argv) {
  using bj::sdl::BenchLogLine;
  if (argc != 4) {
    std::fprintf(stderr, "usage: pace_lateness LOG FROM_S TO_S | LOG --after-last-key SECONDS\n");
    return 2;
  }
  const std::vector<BenchLogLine> log = bj::sdl::ReadBenchLog(argv[1]);
  double from_s = std::atof(argv[2]);
  double to_s = std::atof(argv[3]);
  if (std::string(argv[2]) == "--after-last-key") {
    const auto key = std::find_if(log.rbegin(), log.rend(),
                                  [](const BenchLogLine& line) { return line.what == "key"; });
    from_s = key == log.rend() ? 0 : key->machine_s;
    to_s = from_s + std::atof(argv[3]);
  }
  const std::vector<double> offsets = bj::sdl::PaceFromMedian(log, from_s, to_s);
  if (offsets.empty()) {
    std::printf("0 - - -\n");
    return 0;
  }
  const auto in_step =
      std::count_if(offsets.begin(), offsets.end(), [](double ms) { return ms > -5 && ms < 30; });
  const auto [earliest, latest] = std::minmax_element(offsets.begin(), offsets.end());
  std::printf("%zu %.1f %.0f %.0f\n", offsets.size(), 100.0 * in_step / offsets.size(), *latest,
              *earliest);
  return 0;
}
