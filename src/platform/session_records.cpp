// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session_records.h"

namespace bj::platform {

// Attaches a key recorder and a trace to a Pc while their files are open. Open builds each
// observer only once its file is open; Close detaches both before closing the files, so the
// machine is not left writing to a closed one. The destructor relies on Close and drops its
// message.
SessionRecords::~SessionRecords() {
  Close();
}

std::string SessionRecords::Open(Pc& pc, const std::string& record_path,
                                 const std::string& trace_path, const std::string& version,
                                 const std::string& disk_sha256) {
  // Set before a file can fail to open, so that Close still detaches a recorder attached before
  // the trace failed.
  pc_ = &pc;
  record_path_ = record_path;
  trace_path_ = trace_path;
  if (!record_path.empty()) {
    // Each key goes to the system as it comes: a killed program loses none.
    if (!record_file_.Open(record_path, true)) return "cannot write the recording " + record_path;
    recorder_.emplace(record_file_.Out(), version, disk_sha256);
    pc.SetKeyObserver(&*recorder_);
  }
  if (!trace_path.empty()) {
    if (!trace_file_.Open(trace_path, false)) return "cannot write the trace " + trace_path;
    trace_.emplace(trace_file_.Out(), pc);
    pc.SetTrace(&*trace_);
  }
  return "";
}

std::string SessionRecords::Close() {
  if (pc_) {
    pc_->SetKeyObserver(nullptr);
    pc_->SetTrace(nullptr);
    // Makes a second Close, such as the destructor's, leave the machine alone.
    pc_ = nullptr;
  }
  std::string problem;
  if (!record_file_.Close()) problem = "cannot write the recording " + record_path_;
  if (!trace_file_.Close()) problem = "cannot write the trace " + trace_path_;
  return problem;
}

}  // namespace bj::platform
