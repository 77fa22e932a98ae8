// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/key_recorder.h"

#include <cstdio>

#include "platform/keymap.h"

namespace bj::platform {

std::string KeyScriptTime(Cycles at) {
  // Seven decimals put a written time within 0.06 cycles of the cycle.
  char text[32];
  std::snprintf(text, sizeof text, "%.7f", SecondsFromCycles(at));
  return text;
}

std::string RecordingEndLine(Cycles at) {
  return std::string(kRecordingEndPrefix) + KeyScriptTime(at);
}

KeyRecorder::KeyRecorder(LineOut out, std::string_view version, std::string_view disk_sha256)
    : out_(std::move(out)) {
  out_("# recorded by bramblejoy " + std::string(version) + ", disk image sha256 " +
       (disk_sha256.empty() ? std::string("none") : std::string(disk_sha256)));
}

void KeyRecorder::KeyEntered(Cycles at, Key key) {
  out_(KeyScriptTime(at) + " " + KeyName(key));
}

void KeyRecorder::DiskChanged(const DiskChange& change) {
  out_(KeyScriptTime(change.at) +
       (change.sha256.empty() ? std::string(" disk none") : " disk sha256 " + change.sha256));
}

void KeyRecorder::NumLockChanged(Cycles at, bool on) {
  out_(KeyScriptTime(at) + (on ? " numlock on" : " numlock off"));
}

}  // namespace bj::platform
