// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the main loop.
#pragma once

#include "platform/pc.h"

namespace bj {

struct Shell;

// Runs the program on this state. Returns only by exception
// (QuitRequested from the host).
void RunProgram(Shell& p);
// Runs a fresh program on the machine.
void RunProgram(platform::Pc& pc);

}  // namespace bj
