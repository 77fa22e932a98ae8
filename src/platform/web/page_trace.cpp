// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_trace.h"

#include <string>

#include "platform/web/page_bridge.h"

namespace bj::platform {

// Passes four kinds of trace event on to the page with their names and the machine time; fields an
// event lacks go as 0 or empty text.
void PageTrace::Activity(int id, bool enter) {
  page::TraceEvent("activity", Seconds(), id, enter, "");
}

void PageTrace::Menu() {
  page::TraceEvent("menu", Seconds(), 0, 0, "");
}

void PageTrace::Demo(bool on) {
  page::TraceEvent("demo", Seconds(), 0, on, "");
}

void PageTrace::Question(int id, std::string_view answer) {
  // A string_view need not end in a zero byte, so a string supplies one.
  page::TraceEvent("question", Seconds(), id, 0, std::string(answer).c_str());
}

}  // namespace bj::platform
