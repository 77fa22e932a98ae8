// SPDX-License-Identifier: GPL-3.0-or-later
// A diary's report as one self-contained HTML page for a parent: time
// played per day and per activity, each lesson's answers per session, the
// level each lesson reached, what was most often missed, and the
// recordings that could not be read. Names typed in Names appear only when
// asked for, since a name is personal. The page loads nothing: its style
// and its charts are inside it.
#pragma once

#include <string>

#include "backends/report/report_diary.h"

namespace bj::report {

std::string ReportPage(const DiaryReport& report, bool show_names);

}  // namespace bj::report
