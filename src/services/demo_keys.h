// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration's keys: a fixed script that ReadKey hands out while
// input.DemoActive is set, and the end of the demonstration.
#pragma once

#include <string_view>

#include "platform/pc.h"

namespace bj {

struct Services;

// Thrown by StopDemo: abandons whatever runs and resumes the main loop at
// its menu rebuild, where the first item is highlighted again.
struct DemoStopped {};

// The script, 534 bytes ending in "*".
std::string_view DemoScript();

// Ends the demonstration and unwinds to the menu rebuild.
[[noreturn]] void StopDemo(Services& p);
// The scripted path of ReadKey.
platform::Key ReadScriptedKey(Services& p);

}  // namespace bj
