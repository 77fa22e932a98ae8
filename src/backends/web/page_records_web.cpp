// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/page_records.h"
#include "backends/web/web_names.h"

#include "backends/web/page_bridge.h"
#include "support/program_version.h"
#include "support/sha256.h"

namespace bj::web {

PageRecords::PageRecords(Pc& pc, std::span<const uint8_t> disk, const std::string& settings)
    : pc_(pc) {
  if (page::TraceAsked()) {
    trace_.emplace([](const std::string& line) { page::TraceLine(line.c_str()); }, pc);
  }
  if (page::RecordAsked()) {
    recorder_.emplace([](const std::string& line) { page::RecordLine(line.c_str()); },
                      ProgramVersion(), disk.empty() ? "" : Sha256Hex(disk), settings);
    // pc now points into this object, so the recorder must stay where it is until the destructor
    // detaches it.
    pc.SetKeyObserver(&*recorder_);
  }
}

// Members are destroyed after this body runs, so pc lets go of the recorder while it still exists.
PageRecords::~PageRecords() {
  pc_.SetKeyObserver(nullptr);
}

}  // namespace bj::web
