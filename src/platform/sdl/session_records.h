// SPDX-License-Identifier: GPL-3.0-or-later
// The files a session in the window writes about itself when asked: the
// recording of its keys and its trace, both attached to the machine.
#pragma once

#include <optional>
#include <string>

#include "platform/json_trace.h"
#include "platform/key_recorder.h"
#include "platform/output_file.h"
#include "platform/pc.h"

namespace bj::platform {

class SessionRecords {
 public:
  SessionRecords() = default;
  SessionRecords(const SessionRecords&) = delete;
  SessionRecords& operator=(const SessionRecords&) = delete;
  ~SessionRecords();

  // Opens the files named (an empty path: none) and attaches them to pc,
  // which must outlive this; the recording starts with the program's
  // version and the disk image's SHA-256. Returns what went wrong, or empty.
  std::string Open(Pc& pc, const std::string& record_path, const std::string& trace_path,
                   const std::string& version, const std::string& disk_sha256);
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
