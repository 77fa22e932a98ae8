// SPDX-License-Identifier: GPL-3.0-or-later
// The bottom of the program's state: the PC it runs on and the state of
// the keyboard, timing and random services that every part uses. Each
// layer's state derives from the states of the layers below it (this one
// as a virtual base, so that display, sound and disk share it), and
// shell/program.h composes the one Program.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pc.h"
#include "services/events.h"

namespace bj {

// What DecodeArrowKey writes for its callers.
struct ArrowMove {
  uint8_t moved = 0;
  int8_t dx = 0;
  int8_t dy = 0;
};

struct InputState {
  uint8_t RandomCursor = 0;
  ArrowMove arrow;
  bool DemoActive = false;       // ReadKey hands out the demonstration's keys
  uint16_t DemoPointer = 0;      // index of the next unread byte of the DemoScript
  uint8_t AttractCountdown = 0;  // counted up by the menu, reset by a real key
};

struct Services {
  explicit Services(platform::ProgramPc& machine) : pc(machine) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  platform::ProgramPc& pc;
  InputState input;
  // Where the program's events leave it (services/events.h).
  EventPort events;
};

}  // namespace bj
