// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/page_events.h"
#include "backends/web/web_names.h"

#include <string>

#include "backends/web/page_bridge.h"
#include "host/json_trace.h"

namespace bj::web {

void PageEvents::OnEvent(const ProgramEvent& event) {
  if (std::holds_alternative<event::Key>(event) || std::holds_alternative<event::Tone>(event) ||
      std::holds_alternative<event::Show>(event)) {
    return;
  }
  // TraceFields gives the fields without braces, and the page parses a whole object, so they are
  // added here. The temporary string lives until the call returns.
  page::ProgramEvent(("{" + TraceFields(event) + "}").c_str());
}

}  // namespace bj::web
