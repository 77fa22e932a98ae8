// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps about its session when the address asks: the trace
// (?trace, window.bramblejoyTrace) and the recording of its keys (?record,
// saved by the page's "Save recording" link), written by the same writers
// as the desktop's files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "backends/web/web_names.h"
#include "host/json_trace.h"
#include "host/key_recorder.h"
#include "platform/pc.h"

namespace bj::web {

class PageRecords {
 public:
  // Attaches what the address asks for to pc, which must outlive this;
  // `disk` is the image the page fetched, named in the recording.
  // `settings`: those that change what the program does, for the
  // recording's first line (RecordedSettings).
  PageRecords(Pc& pc, std::span<const uint8_t> disk, const std::string& settings);
  ~PageRecords();
  // The trace the address asks for, to hear the program's events; or null.
  EventListener* Trace() { return trace_ ? &*trace_ : nullptr; }
  // The recording the address asks for, to hear the disk come and go; or
  // null.
  DiskChangeObserver* Recording() { return recorder_ ? &*recorder_ : nullptr; }
  PageRecords(const PageRecords&) = delete;
  PageRecords& operator=(const PageRecords&) = delete;

 private:
  Pc& pc_;
  std::optional<JsonTrace> trace_;
  std::optional<KeyRecorder> recorder_;
};

}  // namespace bj::web
