// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of a run as JSON Lines, each object stamped with the machine
// time in seconds: the same lines from every backend.
#pragma once

#include <string>

#include "host/host_names.h"
#include "platform/pc.h"
#include "services/events.h"
#include "support/line_file.h"

namespace bj::host {

// One event as the trace file writes it, without the time:
// "\"ev\":\"key\",\"ch\":97,...".
std::string TraceFields(const ProgramEvent& event);

class JsonTrace final : public EventListener {
 public:
  // Hands each line to `out`; times are read from pc.
  JsonTrace(LineOut out, const Pc& pc) : out_(std::move(out)), pc_(pc) {}

  // Writes the kinds of event the trace file holds and skips the rest.
  void OnEvent(const ProgramEvent& event) override;

 private:
  LineOut out_;
  const Pc& pc_;
};

}  // namespace bj::host
