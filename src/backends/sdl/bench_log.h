// SPDX-License-Identifier: GPL-3.0-or-later
// Timestamps for the measurements in bench/. When the environment variable
// BRAMBLEJOY_BENCH_LOG names a file at start, the window writes one line to
// it for every key press it receives, every frame it puts up and every
// speaker change, each with the monotonic clock in nanoseconds and the
// machine time in cycles:
//
//   key <ns> <cycles>
//   present <ns> <cycles>
//   speaker <ns> <cycles> <1 sounding | 0 silent>
//   anchor <ns> <cycles>
//
// An anchor line says that from then on machine time <cycles> is due at
// <ns>: the pacer ties the two clocks at the start, after a stall (the
// process stopped or starved for more than a quarter second), and when a
// key comes while the machine is ahead. How late an output went out is
// its wall time against the anchor in force; across an anchor's move the
// raw difference of wall and machine time jumps by the move.
//
// Each line is flushed at once so that a driver can follow the file while
// the program runs. Without the variable nothing is written.
#pragma once

#include <cstdio>

#include "backends/sdl/sdl_names.h"
#include "platform/machine_clock.h"

namespace bj::sdl {

class BenchLog {
 public:
  // Reads BRAMBLEJOY_BENCH_LOG; a file that cannot be opened is reported
  // once and the log stays off.
  BenchLog();
  ~BenchLog();
  BenchLog(const BenchLog&) = delete;
  BenchLog& operator=(const BenchLog&) = delete;

  void Key(Cycles machine) { Write("key", machine, -1); }
  void Present(Cycles machine) { Write("present", machine, -1); }
  void Speaker(Cycles machine, bool sounding) { Write("speaker", machine, sounding ? 1 : 0); }
  // `wall_ns` on the monotonic clock.
  void Anchor(Cycles machine, long long wall_ns) { Write("anchor", machine, -1, wall_ns); }

 private:
  // `extra` < 0 writes no third field; `wall_ns` < 0 takes the clock now.
  void Write(const char* what, Cycles machine, int extra, long long wall_ns = -1);

  std::FILE* file_ = nullptr;
};

}  // namespace bj::sdl
