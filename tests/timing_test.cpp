// SPDX-License-Identifier: GPL-3.0-or-later
// The waits, counted in ticks of timer channel 0 at both of its rates.
#include <gtest/gtest.h>

#include "services/timing.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using platform::Cycles;
using testing::Machine;

// Machine time of one call made right after another (so aligned to a tick).
template <typename Wait>
Cycles BackToBack(uint16_t divisor, Wait wait) {
  Machine m;
  m.pc.SetChannel0Divisor(divisor);
  wait(*m.program);
  const Cycles start = m.pc.Now();
  wait(*m.program);
  return m.pc.Now() - start;
}

TEST(Timing, WaitsLastTheirTicksAtBothRates) {
  struct Case {
    const char* what;
    void (*wait)(Program&);
    uint32_t ticks;
  } cases[] = {
      {"WaitTicks 1", [](Program& p) { WaitTicks(p, 1); }, 3},
      {"WaitTicks 2", [](Program& p) { WaitTicks(p, 2); }, 5},
      {"WaitTicks 5", [](Program& p) { WaitTicks(p, 5); }, 11},
      {"Pause 1", [](Program& p) { Pause(p, 1); }, 5},
      {"Pause 3", [](Program& p) { Pause(p, 3); }, 15},
      {"WaitNextTick", [](Program& p) { WaitNextTick(p); }, 2},
  };
  for (const uint16_t divisor : {uint16_t{0}, uint16_t{11932}}) {
    const Cycles period = divisor == 0 ? 65536 : divisor;
    for (const Case& c : cases) {
      EXPECT_EQ(BackToBack(divisor, c.wait), c.ticks * period) << c.what << " divisor " << divisor;
    }
  }
}

TEST(Timing, AWaitCalledMidTickAlsoWaitsOutTheRestOfThatTick) {
  Machine m;
  m.pc.Spend(1000);  // part way into the first tick
  Pause(*m.program, 1);
  EXPECT_EQ(m.pc.Now(), 5u * 65536);  // 4 whole ticks plus the rest of the first
}

TEST(Timing, BusyDelayCostsAMillisecondAUnit) {
  Machine m;
  BusyDelay(*m.program, 200);
  EXPECT_NEAR(platform::SecondsFromCycles(m.pc.Now()), 0.2, 0.001);
}

}  // namespace
}  // namespace bj
