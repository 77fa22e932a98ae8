// SPDX-License-Identifier: GPL-3.0-or-later
// The key script of a headless run: one event per line, "<seconds> <key>"
// or "<seconds> numlock on|off"; "#" starts a comment, on a line of its own
// or after an event ("1 a  # the first answer"; "1 #" is the # key). A
// byte-order mark before the first line (a Windows editor's) is skipped.
//
// What --record writes adds to this:
// - a first comment line "# recorded by bramblejoy VERSION, disk image
//   sha256 HEX" (or "... sha256 none" when the session began with no disk);
//   text after the hash, after a comma, may name more about the session;
// - "<seconds> disk sha256 HEX" when a disk came (a read found the image of
//   that hash) and "<seconds> disk none" when reads found none; a replay
//   puts the disk in and takes it out at those moments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/headless_names.h"
#include "host/disk_changes.h"
#include "platform/machine_clock.h"
#include "platform/pc.h"

namespace bj::headless {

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
  // The first line's hash when the script is a recording: empty for a
  // session that began with no disk; nothing for a script written by hand.
  std::optional<std::string> recorded_disk;
  std::vector<DiskChange> disk_changes;  // in time order
};

KeyScriptResult ParseKeyScript(std::string_view text);

}  // namespace bj::headless
