// SPDX-License-Identifier: GPL-3.0-or-later
// Waits counted on the BIOS tick counter, and the processor-paced delay.
#pragma once

#include <cstdint>

namespace bj {

struct Services;

// Waits until the tick counter has changed 2n + 1 times.
void WaitTicks(Services& p, uint16_t n);
// n times WaitTicks(2): the program's pause unit.
void Pause(Services& p, uint16_t n);
// Waits until the tick counter has changed twice.
void WaitNextTick(Services& p);
// n units of an empty counting loop, 1 ms of machine time each.
void BusyDelay(Services& p, uint16_t n);

}  // namespace bj
