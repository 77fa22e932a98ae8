// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/session_records.h"

#include "support/line_file.h"

namespace bj::platform {

SessionRecords::~SessionRecords() {
  Close();
}

std::string SessionRecords::Open(Pc& pc, const std::string& record_path,
                                 const std::string& trace_path, const std::string& version,
                                 const std::string& disk_sha256, const std::string& settings) {
  pc_ = &pc;
  if (!record_path.empty()) {
    record_file_.emplace(record_path);
    if (!record_file_->ok()) return record_file_->Problem();
    // Each key goes to the system as it comes: a killed program loses none.
    recorder_.emplace(LinesTo(*record_file_, true), version, disk_sha256, settings);
    pc.SetKeyObserver(&*recorder_);
  }
  if (!trace_path.empty()) {
    trace_file_.emplace(trace_path);
    if (!trace_file_->ok()) return trace_file_->Problem();
    trace_.emplace(LinesTo(*trace_file_), pc);
  }
  return "";
}

std::string SessionRecords::Close() {
  if (pc_) {
    pc_->SetKeyObserver(nullptr);
    pc_ = nullptr;
  }
  std::string problem;
  // Finished, not dropped: a recording that could be written whole stays.
  for (std::optional<OutputFile>* file : {&record_file_, &trace_file_}) {
    if (*file && !(*file)->Finish()) problem = (*file)->Problem();
    file->reset();
  }
  return problem;
}

}  // namespace bj::platform
