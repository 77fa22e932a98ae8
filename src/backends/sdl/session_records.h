// SPDX-License-Identifier: GPL-3.0-or-later
// The files a session in the window writes about itself when asked: the
// recording of its keys, its trace, and its recording kept in the diary,
// all attached to the machine.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backends/sdl/sdl_names.h"
#include "host/json_trace.h"
#include "host/key_recorder.h"
#include "platform/pc.h"
#include "support/output_file.h"

namespace bj::sdl {

// What a session writes; an empty name asks for nothing.
struct SessionFiles {
  std::string record;  // the recording
  std::string trace;
  std::string diary;  // the folder that keeps a recording of every session
};

class SessionRecords {
 public:
  SessionRecords() = default;
  SessionRecords(const SessionRecords&) = delete;
  SessionRecords& operator=(const SessionRecords&) = delete;
  ~SessionRecords();

  // Told once per file, while the session runs, when a write fails.
  using Failed = std::function<void(const std::string& problem)>;

  // Opens the files asked for and attaches them to pc, which must outlive
  // this; a recording starts with the program's version and the disk
  // image's SHA-256 and the settings a replay takes up. Every line goes to the system as it comes,
  // so that a killed program loses none; a file that fails keeps the whole lines written before.
  // Returns what went wrong, or empty.
  std::string Open(Pc& pc, const SessionFiles& files, const std::string& version,
                   const std::string& disk_sha256, const std::string& settings = {},
                   Failed failed = {});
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
  std::optional<OutputFile> diary_file_;
  std::optional<OutputFile> trace_file_;
  std::optional<KeyRecorder> recorder_;
  std::optional<JsonTrace> trace_;
};

}  // namespace bj::sdl
