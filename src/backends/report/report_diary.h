// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a whole diary: every recording replayed and counted, in
// the order of the files' names (the order they were played), and every
// one that could not be replayed listed with its reason.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backends/report/report_figures.h"
#include "backends/report/report_replay.h"

namespace bj::report {

struct SessionReport {
  std::string file;                  // the recording's file name
  std::optional<std::string> start;  // from a diary's file name
  SessionFigures figures;
};

struct Unreadable {
  std::string file;
  std::string reason;
};

struct DiaryReport {
  std::vector<SessionReport> sessions;
  std::vector<Unreadable> unreadable;
};

// A recording by file name; no text when it could not be read, with why.
struct NamedRecording {
  std::string file;
  std::optional<std::string> text;
  std::string problem;
};

// Replays and counts the recordings, in any order given.
DiaryReport ReportOnRecordings(std::vector<NamedRecording> recordings, const ReplayBase& base);

// Every file in `folder` (not its subfolders; hidden files are left out).
// Nothing, with the problem, when the folder cannot be read.
std::optional<DiaryReport> ReportOnDiary(const std::string& folder, const ReplayBase& base,
                                         std::string& problem);

// The name an activity has on the menu ("Draw", ..., "Add").
std::string ActivityName(int id);
// Whether the lesson works at a difficulty that grows (Letters does not).
bool HasLevels(int id);

}  // namespace bj::report
