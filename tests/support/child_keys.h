// SPDX-License-Identifier: GPL-3.0-or-later
// A child let loose on the keyboard: random strokes over every key the
// backends can deliver, typed fast and slow, held down, with Num Lock
// pressed now and then and the right answer known now and then. Seeded,
// so a run can be repeated exactly.
#pragma once

#include <random>

#include "support/every_layer.h"
#include "support/visit_driver.h"

namespace bj::testing {

class ChildKeys {
 public:
  explicit ChildKeys(uint32_t seed) : random_(seed) {}

  // The next stroke. Return only when `withReturn`; answers only when
  // `withAnswers` (the lessons).
  Stroke Next(bool withReturn, bool withAnswers);

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double Pause();
  platform::Key AnyKey();

  std::mt19937 random_;
  int repeats_ = 0;  // strokes left of a key held down
  platform::Key held_;
};

}  // namespace bj::testing
