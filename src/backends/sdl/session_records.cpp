// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/session_records.h"

#include "support/line_file.h"

namespace bj::platform {

SessionRecords::~SessionRecords() {
  Close();
}

LineOut SessionRecords::Lines(OutputFile& file) {
  file.KeepFlushedOnFailure();
  return LinesTo(file, true, [this, &file] {
    any_failed_ = true;
    if (failed_) failed_(file.Problem());
  });
}

std::string SessionRecords::Open(Pc& pc, const std::string& record_path,
                                 const std::string& trace_path, const std::string& version,
                                 const std::string& disk_sha256, Failed failed) {
  pc_ = &pc;
  failed_ = std::move(failed);
  if (!record_path.empty()) {
    record_file_.emplace(record_path);
    if (!record_file_->ok()) return record_file_->Problem();
    recorder_.emplace(Lines(*record_file_), version, disk_sha256);
    pc.SetKeyObserver(&*recorder_);
  }
  if (!trace_path.empty()) {
    trace_file_.emplace(trace_path);
    if (!trace_file_->ok()) return trace_file_->Problem();
    trace_.emplace(Lines(*trace_file_), pc);
  }
  return "";
}

std::string SessionRecords::Close() {
  if (pc_) {
    pc_->SetKeyObserver(nullptr);
    pc_ = nullptr;
  }
  std::string problem;
  // Finished, not dropped: what could be written stays.
  for (std::optional<OutputFile>* file : {&record_file_, &trace_file_}) {
    if (!*file) continue;
    const bool told = !(*file)->ok() && failed_;
    if (!(*file)->Finish()) {
      any_failed_ = true;
      if (!told) problem = (*file)->Problem();
    }
    file->reset();
  }
  return problem;
}

}  // namespace bj::platform
