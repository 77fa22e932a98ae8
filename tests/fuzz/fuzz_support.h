// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a machine on a made-up image whose run is
// bounded, and the way a target reports a broken promise.
#pragma once

#include <string>

#include "disk/layout.h"
#include "fuzz/fuzz_targets.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj::fuzz {

// Says what went wrong and stops the process, so that libFuzzer keeps the
// input and a replay fails.
[[noreturn]] void Fail(const std::string& what);

// An all-zero image with `bytes` copied in at `at`, at most `length` of
// them (a short input leaves the rest zero).
Bytes ImageWith(std::size_t at, Input bytes, std::size_t length);
void Place(Bytes& image, std::size_t at, Input bytes, std::size_t length);

// A program on `image` with no trace, whose run ends at `seconds` of
// machine time or at the first insert-disk prompt: a place off the disk
// is asked for again and again while the prompt waits for its disk, which
// is the program's defined answer and needs no more machine time to show.
class BoundedMachine {
 public:
  explicit BoundedMachine(Bytes image);
  // Runs fn(program) within the bounds; true when fn returned by itself.
  template <typename Fn>
  bool Run(double seconds, Fn&& fn) {
    return m.RunUntil(seconds, std::forward<Fn>(fn));
  }
  Program& program() { return *m.program; }

  testing::Machine m;

 private:
  testing::Machine::Watch prompt_watch_;
};

}  // namespace bj::fuzz
