// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/timing.h"

#include "services/services_state.h"

namespace bj {
namespace {

// Waits until the counter's low byte differs from last, returns the new
// value. The clock jumps straight to the next tick.
uint8_t WaitCounterChange(Services& p, uint8_t last) {
  while (p.pc.TickCounter() == last) p.pc.WaitTickChange();
  return p.pc.TickCounter();
}

}  // namespace

void WaitTicks(Services& p, uint16_t n) {
  uint8_t seen = WaitCounterChange(p, p.pc.TickCounter());
  for (uint32_t i = 0; i < 2u * n; ++i) seen = WaitCounterChange(p, seen);
}

void Pause(Services& p, uint16_t n) {
  for (uint16_t i = 0; i < n; ++i) WaitTicks(p, 2);
}

void WaitNextTick(Services& p) {
  const uint8_t seen = WaitCounterChange(p, p.pc.TickCounter());
  WaitCounterChange(p, seen);
}

void BusyDelay(Services& p, uint16_t n) {
  p.pc.Spend(n * platform::kBusyDelayUnitCost);
}

}  // namespace bj
