// SPDX-License-Identifier: GPL-3.0-or-later
// A diary's report as one self-contained HTML page for a parent: a first
// paragraph in words, time played per day and per activity, each lesson's
// answers per session with its number and the menu Level it started from,
// what was most often missed as the child saw it, and the recordings that
// could not be read. Names typed in Names appear only when asked for,
// since a name is personal. The page loads nothing: its style and its
// charts are inside it. It fits a phone's width (its tables stack there)
// and prints on A4 as it looks.
#pragma once

#include <string>

#include "backends/report/report_diary.h"
#include "backends/report/report_locale.h"

namespace bj::report {

std::string ReportPage(const DiaryReport& report, bool show_names,
                       const FamilyLocale& locale = FamilyLocale::Plain());

// The style every report page shares.
extern const char* const kReportStyle;
// A report page's start, up to its open body.
std::string PageStart(const std::string& title);

}  // namespace bj::report
