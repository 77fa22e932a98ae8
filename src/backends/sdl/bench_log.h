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
//
// Each line is flushed at once so that a driver can follow the file while
// the program runs. Without the variable nothing is written.
#pragma once

#include <cstdio>

#include "platform/machine_clock.h"

namespace bj::platform {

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

 private:
  // `extra` < 0 writes no third field.
  void Write(const char* what, Cycles machine, int extra);

  std::FILE* file_ = nullptr;
};

}  // namespace bj::platform
