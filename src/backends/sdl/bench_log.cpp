// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/bench_log.h"
#include "backends/sdl/sdl_names.h"

#include <chrono>
#include <cinttypes>
#include <cstdlib>

namespace bj::sdl {

// Opens the log once at construction and holds the file until destruction; a null file_ is the off
// state, in which Write returns before it reads the clock.
BenchLog::BenchLog() {
  const char* path = std::getenv("BRAMBLEJOY_BENCH_LOG");
  if (!path || !*path) return;
  file_ = std::fopen(path, "w");
  if (!file_) std::fprintf(stderr, "bramblejoy: cannot write the bench log %s\n", path);
}

BenchLog::~BenchLog() {
  if (file_) std::fclose(file_);
}

void BenchLog::Write(const char* what, Cycles machine, int extra, long long wall_ns) {
  if (!file_) return;
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // An anchor brings its own wall time, which need not be now; the other kinds leave it at -1 and
  // are stamped here.
  const long long ns =
      wall_ns >= 0 ? wall_ns : std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  if (extra < 0) {
    std::fprintf(file_, "%s %lld %" PRIu64 "\n", what, static_cast<long long>(ns), machine);
  } else {
    std::fprintf(file_, "%s %lld %" PRIu64 " %d\n", what, static_cast<long long>(ns), machine,
                 extra);
  }
  std::fflush(file_);
}

}  // namespace bj::sdl
