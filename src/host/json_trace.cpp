// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/json_trace.h"

#include <cstdio>

#include "platform/machine_clock.h"

namespace bj::platform {
namespace {

std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

struct ValueText {
  std::string operator()(long long n) const { return std::to_string(n); }
  std::string operator()(bool b) const { return b ? "true" : "false"; }
  std::string operator()(std::string_view s) const { return Quoted(s); }
};

}  // namespace

std::string TraceFields(const ProgramEvent& event) {
  std::string fields = "\"ev\":" + Quoted(EventName(event));
  for (const EventField& field : EventFields(event)) {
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

}  // namespace bj::platform
