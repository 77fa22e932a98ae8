// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/key_recorder.h"
#include "host/host_names.h"

#include <cstdio>

#include "host/machine_seconds.h"
#include "platform/keymap.h"

namespace bj::host {
namespace {

// Writes a session as key script lines and reads back its header and end line. The constructor
// hands the header to out_ at once, so it precedes every key, Num Lock and disk line, each of
// which KeyScriptTime stamps. Writer and readers share these constants and kRecordingEndPrefix, so
// a change of wording here stops recordings already written from being recognised.
constexpr std::string_view kHeaderStart = "# recorded by bramblejoy ";
constexpr std::string_view kDiskField = ", disk image sha256 ";
constexpr std::string_view kNoDisk = "none";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<RecordingHeader> ReadRecordingHeader(std::string_view first_line) {
  if (!first_line.starts_with(kHeaderStart)) return std::nullopt;
  const std::string_view rest = first_line.substr(kHeaderStart.size());
  const std::size_t field = rest.find(kDiskField);
  if (field == std::string_view::npos) return std::nullopt;
  std::string_view hash = rest.substr(field + kDiskField.size());
  // The hash stops at the first comma, blank or carriage return, which keeps the settings out of
  // it: "none settings: demo=on" gives "none". When none of these follows, the search gives npos
  // and substr keeps the whole rest.
  hash = hash.substr(0, hash.find_first_of(", \t\r"));
  RecordingHeader header{std::string(rest.substr(0, field)), std::string(hash)};
  if (header.disk_sha256 == kNoDisk) header.disk_sha256.clear();
  return header;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::string_view RecordingFirstLine(std::string_view text) {
  text = WithoutByteOrderMark(text);
  text = text.substr(0, text.find('\n'));
  if (text.ends_with('\r')) text.remove_suffix(1);
  return text;
}

RecordingEnd ReadRecordingEnd(std::string_view text) {
  while (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
  // The trailing line ends had to go first, or the last line would be the empty text after the
  // final newline.
  const std::size_t newline = text.rfind('\n');
  const std::string_view last = newline == std::string_view::npos ? text : text.substr(newline + 1);
  if (!last.starts_with(kRecordingEndPrefix)) return {};
  std::string_view time = last.substr(kRecordingEndPrefix.size());
  while (time.ends_with(' ') || time.ends_with('\t')) time.remove_suffix(1);
  const std::optional<Cycles> at = MachineTimeFromText(time);
  // An end line with nothing after its prefix also lands here, since empty text is no machine
  // time.
  if (!at) return {RecordingEnd::Kind::kDamaged, 0};
  return {RecordingEnd::Kind::kAt, *at};
}

std::string KeyScriptTime(Cycles at) {
  // Seven decimals put a written time within 0.06 cycles of the cycle.
  char text[32];
  std::snprintf(text, sizeof text, "%.7f", SecondsFromCycles(at));
  return text;
}

std::string RecordingEndLine(Cycles at) {
  return std::string(kRecordingEndPrefix) + KeyScriptTime(at);
}

KeyRecorder::KeyRecorder(LineOut out, std::string_view version, std::string_view disk_sha256,
                         std::string_view settings)
    : out_(std::move(out)) {
  // The settings are joined on without a separator, so they must bring their own leading space, as
  // RecordedSettings gives them.
  out_(std::string(kHeaderStart) + std::string(version) + std::string(kDiskField) +
       std::string(disk_sha256.empty() ? kNoDisk : disk_sha256) + std::string(settings));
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

}  // namespace bj::host
