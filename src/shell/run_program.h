// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the main loop.
#pragma once

#include <span>

#include "platform/pc.h"
#include "services/events.h"
#include "services/launch_options.h"

namespace bj {

struct Shell;

// Runs the program on this state. Returns only by exception
// (QuitRequested from the host).
void RunProgram(Shell& p);
// Runs a fresh program on the machine, started as `launch` asks; its
// events go to every listener.
void RunProgram(platform::Pc& pc, std::span<EventListener* const> listeners = {},
                const LaunchOptions& launch = {});

}  // namespace bj
