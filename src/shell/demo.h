// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration: a fixed key script fed through ReadKey.
#pragma once

#include <string_view>

#include "platform/pc.h"

namespace bj {

struct Program;

// The script, 534 bytes ending in "*".
std::string_view DemoScript();

void StartDemo(Program& p);
// Ends the demonstration and unwinds to the menu rebuild.
[[noreturn]] void StopDemo(Program& p);
// The scripted path of ReadKey.
platform::Key ReadScriptedKey(Program& p);

}  // namespace bj
