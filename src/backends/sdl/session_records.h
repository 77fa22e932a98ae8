// SPDX-License-Identifier: GPL-3.0-or-later
// The files a session in the window writes about itself when asked: the
// recording of its keys and its trace, both attached to the machine.
#pragma once

#include <functional>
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

  // Told once per file, while the session runs, when a write fails.
  using Failed = std::function<void(const std::string& problem)>;

  // Opens the files named (an empty path: none) and attaches them to pc,
  // which must outlive this; the recording starts with the program's
  // version and the disk image's SHA-256. Every line goes to the system as
  // it comes, so that a killed program loses none; a file that fails keeps
  // the whole lines written before. Returns what went wrong, or empty.
  std::string Open(Pc& pc, const std::string& record_path, const std::string& trace_path,
                   const std::string& version, const std::string& disk_sha256, Failed failed = {});
  // The trace file, to hear the program's events; null when none was asked.
  EventListener* Trace() { return trace_ ? &*trace_ : nullptr; }
  // The recording, to hear the disk come and go; null when none was asked.
  DiskChangeObserver* Recording() { return recorder_ ? &*recorder_ : nullptr; }
  // Detaches and closes them; returns what went wrong and was not yet told
  // to `failed`, or empty. True in failed_ once anything failed.
  std::string Close();
  bool AnyFailed() const { return any_failed_; }

 private:
  LineOut Lines(OutputFile& file);

  Pc* pc_ = nullptr;
  Failed failed_;
  bool any_failed_ = false;
  std::optional<OutputFile> record_file_;
  std::optional<OutputFile> trace_file_;
  std::optional<KeyRecorder> recorder_;
  std::optional<JsonTrace> trace_;
};

}  // namespace bj::platform
