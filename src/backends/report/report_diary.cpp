// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_diary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "activities/activity_id.h"
#include "host/diary_names.h"
#include "shell/menu.h"
#include "support/input_file.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::report {

// Turns a diary folder into per-session figures, keeping failures beside the results.
// ReportOnDiary reads the files into NamedRecordings, each with either its text or a problem, and
// ReportOnRecordings sorts, replays and counts them. Only a folder that cannot be opened yields no
// report; a bad file becomes an unreadable entry and the others still count.
std::string ActivityName(int id) {
  if (id < 0 || id >= kActivityCount) return "?";
  // The menu's text less its digit and space.
  return std::string(MenuTexts[static_cast<std::size_t>(id)].substr(2));
}

// Relies on the order of ActivityId: ids from kMatch on are lessons, and those before it have no
// difficulty.
bool HasLevels(int id) {
  return id >= static_cast<int>(ActivityId::kMatch) && id != static_cast<int>(ActivityId::kLetters);
}

DiaryReport ReportOnRecordings(std::vector<NamedRecording> recordings, const ReplayBase& base) {
  // Callers may pass any order, such as that of a directory listing; sessions and unreadable
  // entries both come out sorted by file name.
  std::sort(recordings.begin(), recordings.end(),
            [](const NamedRecording& a, const NamedRecording& b) { return a.file < b.file; });
  DiaryReport report;
  for (const NamedRecording& recording : recordings) {
    if (!recording.text) {
      report.unreadable.push_back({recording.file, recording.problem});
      continue;
    }
    Replayed replayed = ReplayRecording(*recording.text, base);
    // A reason means the replay failed, so none of its events are counted, not even those that
    // came before the failure.
    if (!replayed.reason.empty()) {
      report.unreadable.push_back({recording.file, replayed.reason});
      continue;
    }
    report.sessions.push_back({recording.file, host::DiaryStartOfFile(recording.file),
                               CountSession(replayed.events, replayed.end)});
  }
  return report;
}

std::optional<DiaryReport> ReportOnDiary(const std::string& folder, const ReplayBase& base,
                                         std::string& problem) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    problem = support::Formatted(_("cannot read the diary %s: %s"), support::Printable(folder),
                                 error.message());
    return std::nullopt;
  }
  std::vector<NamedRecording> recordings;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") || entry.is_directory(error)) continue;
    NamedRecording recording{name, std::nullopt, ""};
    // A visible file with another ending is listed as unreadable rather than skipped, so a renamed
    // recording does not vanish from the report.
    if (!name.ends_with(host::kDiaryExtension)) {
      recording.problem = _("its name does not end in .keys, as a diary's recordings do");
    } else {
      const support::InputFile file(entry.path().string());
      if (!file.ok()) {
        recording.problem = file.problem();
      } else if (file.size() > kLargestRecordingBytes) {
        recording.problem = _("it is larger than any recording of a session");
      } else if (!(recording.text = file.ReadAll())) {
        recording.problem = _("it cannot be read");
      }
    }
    recordings.push_back(std::move(recording));
  }
  return ReportOnRecordings(std::move(recordings), base);
}

}  // namespace bj::report
