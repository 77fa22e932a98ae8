// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/json_trace.h"
#include "host/host_names.h"

#include <cstdio>

#include "platform/machine_clock.h"
#include "support/json_string.h"

namespace bj::host {
namespace {

// Turns program events into JSON Lines: TraceFields joins the members without braces, and OnEvent
// adds the braces and puts the machine time first. std::visit picks the ValueText overload by the
// type a field holds, so numbers and booleans go in unquoted and text goes through JsonString.
struct ValueText {
  std::string operator()(long long n) const { return std::to_string(n); }
  std::string operator()(bool b) const { return b ? "true" : "false"; }
  std::string operator()(std::string_view s) const { return JsonString(s); }
};

}  // namespace

std::string TraceFields(const ProgramEvent& event) {
  std::string fields = "\"ev\":" + JsonString(EventName(event));
  for (const EventField& field : EventFields(event)) {
    // "ev" is already written, so every further field can open with a comma.
    fields += ",\"";
    fields += field.name;
    fields += "\":";
    fields += std::visit(ValueText{}, field.value);
  }
  return fields;
}

void JsonTrace::OnEvent(const ProgramEvent& event) {
  if (!InTraceFile(event)) return;
  char time[48];
  std::snprintf(time, sizeof time, "{\"t\":%.6f,", SecondsFromCycles(pc_.Now()));
  out_(time + TraceFields(event) + "}");
}

}  // namespace bj::host
