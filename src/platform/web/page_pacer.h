// SPDX-License-Identifier: GPL-3.0-or-later
// Machine time against the page's clock (milliseconds, as
// performance.now() counts them), running `speed` times faster than real
// time. Pure arithmetic, so that tests can drive it with made-up times.
#pragma once

#include <cmath>

#include "platform/machine_clock.h"

namespace bj::platform {

inline constexpr double kSlowestSpeed = 0.1;
inline constexpr double kFastestSpeed = 1000;

// The page's ?speed= value: real time when absent or not a number.
inline double ClampSpeed(double speed) {
  if (!std::isfinite(speed) || speed <= 0) return 1;
  return std::fmin(std::fmax(speed, kSlowestSpeed), kFastestSpeed);
}

class PagePacer {
 public:
  // Further behind than this, the tab was hidden or starved: carry on from
  // now rather than racing to catch up.
  static constexpr double kStallLimitMs = 250;

  explicit PagePacer(double speed = 1) : speed_(ClampSpeed(speed)) {}

  double speed() const { return speed_; }

  // Ties machine time `machine` to page time `page_ms`.
  void Start(Cycles machine, double page_ms) {
    base_machine_ = machine;
    base_page_ms_ = page_ms;
  }

  // Milliseconds from `page_ms` until machine time `machine` is due:
  // positive while the machine is ahead, negative while it is behind.
  double AheadMs(Cycles machine, double page_ms) {
    const double due = base_page_ms_ + SecondsFromCycles(machine - base_machine_) * 1000 / speed_;
    if (page_ms - due > kStallLimitMs) {
      Start(machine, page_ms);
      return 0;
    }
    return due - page_ms;
  }

 private:
  double speed_;
  Cycles base_machine_ = 0;
  double base_page_ms_ = 0;
};

}  // namespace bj::platform
