// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/session_records.h"
#include "backends/sdl/sdl_names.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "host/diary_names.h"
#include "support/line_file.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

namespace fs = std::filesystem;

// The diary's folder, made for its owner alone if missing; empty, or what
// is wrong with it.
std::string DiaryFolderProblem(const std::string& folder) {
  std::error_code error;
  // True comes back only when the folder was newly made, so a folder that was already there keeps
  // the permissions it has.
  if (fs::create_directories(folder, error)) {
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  }
  if (!fs::is_directory(folder, error)) {
    return Formatted(_("cannot keep the diary in %s: it is not a folder that can be made"),
                     Printable(folder));
  }
  return "";
}

}  // namespace

SessionRecords::~SessionRecords() {
  // The result is dropped here, so a caller that wants to hear of a last problem has to call
  // Close() itself first.
  Close();
}

LineOut SessionRecords::Lines(OutputFile& file) {
  file.KeepFlushedOnFailure();
  // The callback holds the file by reference, so these lines may be used only while the file stays
  // in its optional.
  return LinesTo(file, true, [this, &file] {
    any_failed_ = true;
    if (failed_) failed_(file.Problem());
  });
}

std::string SessionRecords::Open(Pc& pc, const SessionFiles& files, const std::string& version,
                                 const std::string& disk_sha256, const std::string& settings,
                                 Failed failed) {
  pc_ = &pc;
  failed_ = std::move(failed);
  if (!files.record.empty()) {
    record_file_.emplace(files.record);
    // Returning early leaves what was opened so far in place; Close() or the destructor finishes
    // it.
    if (!record_file_->ok()) return record_file_->Problem();
  }
  if (!files.diary.empty()) {
    if (std::string problem = DiaryFolderProblem(files.diary); !problem.empty()) return problem;
    const std::time_t now = std::time(nullptr);
    std::tm start{};
    localtime_r(&now, &start);
    OpenDiaryFile(files.diary, start, diary_file_);
    if (!diary_file_->ok()) return diary_file_->Problem();
  }
  if (record_file_ || diary_file_) {
    // One recorder feeds both files, so they get the same lines; the sink of a file not asked for
    // stays empty and is skipped.
    LineOut to_record = record_file_ ? Lines(*record_file_) : LineOut();
    LineOut to_diary = diary_file_ ? Lines(*diary_file_) : LineOut();
    recorder_.emplace(
        [to_record, to_diary](const std::string& line) {
          if (to_record) to_record(line);
          if (to_diary) to_diary(line);
        },
        version, disk_sha256, settings);
    pc.SetKeyObserver(&*recorder_);
  }
  if (!files.trace.empty()) {
    trace_file_.emplace(files.trace);
    if (!trace_file_->ok()) return trace_file_->Problem();
    trace_.emplace(Lines(*trace_file_), pc);
  }
  return "";
}

std::string SessionRecords::Close() {
  if (pc_) {
    // The diary's recording says when the session ended, for the report.
    if (diary_file_) Lines (*diary_file_)(RecordingEndLine(pc_->Now()));
    // Detached before the files are reset below, since the recorder's lines lead into them.
    pc_->SetKeyObserver(nullptr);
    pc_ = nullptr;
  }
  std::string problem;
  // Finished, not dropped: what could be written stays.
  for (std::optional<OutputFile>* file : {&record_file_, &diary_file_, &trace_file_}) {
    if (!*file) continue;
    // A file that had failed before Finish() was already reported if there was a callback, so it
    // is not returned again. One that fails only in Finish() is returned; if several do, the last
    // in the order record, diary, trace wins.
    const bool told = !(*file)->ok() && failed_;
    if (!(*file)->Finish()) {
      any_failed_ = true;
      if (!told) problem = (*file)->Problem();
    }
    file->reset();
  }
  return problem;
}

}  // namespace bj::sdl
