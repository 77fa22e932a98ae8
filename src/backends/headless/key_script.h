// SPDX-License-Identifier: GPL-3.0-or-later
// The key script of a headless run: one event per line, "<seconds> <key>"
// or "<seconds> numlock on|off"; "#" starts a comment line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine_clock.h"
#include "platform/pc.h"

namespace bj::platform {

struct ScriptedInput {
  enum class Kind { kKey, kNumLockOn, kNumLockOff };
  Cycles at = 0;
  Kind kind = Kind::kKey;
  Key key;
  bool keypad = false;  // a keypad key: its code depends on Num Lock
};

struct KeyScriptResult {
  std::vector<ScriptedInput> inputs;  // in time order
  std::string error;                  // "line N: ..." when the script is bad
};

KeyScriptResult ParseKeyScript(std::string_view text);

}  // namespace bj::platform
