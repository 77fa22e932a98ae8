// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/web/page_pacer.h"

namespace bj::platform {
namespace {

TEST(PagePacer, ClampsTheSpeedAsked) {
  struct Case {
    double asked;
    double speed;
  };
  // Zero, negative values, NaN and infinity name no usable speed and come back as 1. A finite
  // positive speed outside the range goes to the nearer limit instead.
  const std::vector<Case> cases = {
      {1, 1},
      {50, 50},
      {0.5, 0.5},
      {0, 1},
      {-3, 1},
      {std::nan(""), 1},
      {std::numeric_limits<double>::infinity(), 1},
      {0.01, kSlowestSpeed},
      {1e9, kFastestSpeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_DOUBLE_EQ(ClampSpeed(c.asked), c.speed);
  }
}

// A pacer started at machine time 0 on page time 1000 ms; then one look at
// machine and page time.
TEST(PagePacer, TellsHowFarTheMachineIsAhead) {
  struct Case {
    const char* name;
    double speed;
    Cycles machine;
    double page_ms;
    double ahead_ms;
  };
  // At speed 1, kTimerHz cycles are due at page time 1000 + 1000 = 2000 ms, so a look at 1000 ms
  // finds the machine 1000 ms ahead. A lag of 100 ms is returned as -100, while 251 ms gives 0.
  const std::vector<Case> cases = {
      {"one machine second is due a second later", 1, kTimerHz, 1000, 1000},
      {"in step", 1, kTimerHz, 2000, 0},
      {"a little behind is kept", 1, kTimerHz, 2100, -100},
      {"fifty times faster", 50, 50 * Cycles{kTimerHz}, 1000, 1000},
      {"half speed", 0.5, kTimerHz / 2, 1000, 1000},
      {"a stalled tab carries on from now", 1, kTimerHz, 2000 + 251, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PagePacer pacer(c.speed);
    pacer.Start(0, 1000);
    EXPECT_NEAR(pacer.AheadMs(c.machine, c.page_ms), c.ahead_ms, 0.01);
  }
}

TEST(PagePacer, AfterAStallCountsFromTheNewBase) {
  PagePacer pacer;
  pacer.Start(0, 0);
  EXPECT_DOUBLE_EQ(pacer.AheadMs(kTimerHz, 5000), 0);  // 4 s behind: rebased
  // The look before made machine time kTimerHz and page time 5000 ms the new base. One more
  // machine second is therefore due at 6000 ms; counted from the old base it would be due at 2000.
  EXPECT_NEAR(pacer.AheadMs(2 * Cycles{kTimerHz}, 5000), 1000, 0.01);
}

}  // namespace
}  // namespace bj::platform
