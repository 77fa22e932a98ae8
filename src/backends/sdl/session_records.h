// SPDX-License-Identifier: GPL-3.0-or-later
// The files a session in the window writes about itself when asked: the
// recording of its keys and its trace, both attached to the machine.
#pragma once

#include <optional>
#include <string>

#include "host/json_trace.h"
#include "host/key_recorder.h"
#include "platform/pc.h"
#include "support/output_file.h"

namespace bj::platform {

class SessionRecords {
 public:
  SessionRecords() = default;
  SessionRecords(const SessionRecords&) = delete;
  SessionRecords& operator=(const SessionRecords&) = delete;
  ~SessionRecords();

  // Opens the files named (an empty path: none) and attaches them to pc,
  // which must outlive this; the recording starts with the program's
  // version, the disk image's SHA-256 and the settings a replay takes up. Returns what went wrong,
  // or empty.
  std::string Open(Pc& pc, const std::string& record_path, const std::string& trace_path,
                   const std::string& version, const std::string& disk_sha256,
                   const std::string& settings = {});
  // The trace file, to hear the program's events; null when none was asked.
  EventListener* Trace() { return trace_ ? &*trace_ : nullptr; }
  // Detaches and closes them; returns what went wrong, or empty.
  std::string Close();

 private:
  Pc* pc_ = nullptr;
  std::optional<OutputFile> record_file_;
  std::optional<OutputFile> trace_file_;
  std::optional<KeyRecorder> recorder_;
  std::optional<JsonTrace> trace_;
};

}  // namespace bj::platform
