// SPDX-License-Identifier: GPL-3.0-or-later
// A recording of a session: every key that enters the type-ahead buffer
// and every Num Lock change the backend makes, at its machine time, as a
// key script that the headless runner replays exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/disk_changes.h"
#include "host/host_names.h"
#include "platform/pc.h"
#include "support/line_file.h"

namespace bj::host {

class KeyRecorder final : public KeyObserver, public DiskChangeObserver {
 public:
  // Writes the first line at once: the program's version and the SHA-256
  // of the disk image (empty when there is none), which a replay needs,
  // and the settings that changed how the program started
  // (RecordedSettings), which the replay takes up.
  KeyRecorder(LineOut out, std::string_view version, std::string_view disk_sha256,
              std::string_view settings = {});

  void KeyEntered(Cycles at, Key key) override;
  void NumLockChanged(Cycles at, bool on) override;
  // "<seconds> disk sha256 <hex>" or "<seconds> disk none".
  void DiskChanged(const DiskChange& change) override;

 private:
  LineOut out_;
};

// A recording's first line, as KeyRecorder writes it: "# recorded by
// bramblejoy VERSION, disk image sha256 HEX" ("none" for no disk), the
// settings after it.
struct RecordingHeader {
  std::string version;
  std::string disk_sha256;  // empty: the session began with no disk
};
// The header a first line holds; nothing for a line that is none.
std::optional<RecordingHeader> ReadRecordingHeader(std::string_view first_line);

// A recording or key script as every reader takes it: a byte-order mark
// at its start (a Windows editor's) skipped.
std::string_view WithoutByteOrderMark(std::string_view text);
// Its first line, without the byte-order mark and a line end's "\r".
std::string_view RecordingFirstLine(std::string_view text);

// The line a diary's recording ends with: the machine time the session
// ended at, as a comment, so that replays and key script readers skip it
// and a report knows how long the last activity lasted.
inline constexpr std::string_view kRecordingEndPrefix = "# ended at ";
std::string RecordingEndLine(Cycles at);
// What a recording's last line says of its end: none (a recording cut
// short, or one --record wrote), the machine time, or an end line whose
// time is no time the clock holds ("-5", "nan"), which is damage.
struct RecordingEnd {
  enum class Kind { kNone, kAt, kDamaged };
  Kind kind = Kind::kNone;
  Cycles at = 0;
};
RecordingEnd ReadRecordingEnd(std::string_view text);

// A machine time as a key script writes it: seconds with enough digits
// that reading them back gives the same cycle.
std::string KeyScriptTime(Cycles at);

}  // namespace bj::host
