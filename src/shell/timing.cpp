// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/timing.h"

#include "shell/program.h"

namespace bj {
namespace {

// Waits until the counter's low byte differs from last, returns the new
// value. The clock jumps straight to the next tick.
uint8_t WaitCounterChange(Program& p, uint8_t last) {
  while (p.pc.TickCounter() == last) p.pc.WaitTickChange();
  return p.pc.TickCounter();
}

}  // namespace

void WaitTicks(Program& p, uint16_t n) {
  uint8_t seen = WaitCounterChange(p, p.pc.TickCounter());
  for (uint32_t i = 0; i < 2u * n; ++i) seen = WaitCounterChange(p, seen);
}

void Pause(Program& p, uint16_t n) {
  for (uint16_t i = 0; i < n; ++i) WaitTicks(p, 2);
}

void WaitNextTick(Program& p) {
  const uint8_t seen = WaitCounterChange(p, p.pc.TickCounter());
  WaitCounterChange(p, seen);
}

void BusyDelay(Program& p, uint16_t n) {
  p.pc.Spend(n * platform::kBusyDelayUnitCost);
}

}  // namespace bj
