// SPDX-License-Identifier: GPL-3.0-or-later
// A diary's figures as JSON for other tools: "sessions", one per recording
// replayed (file, start, minutes, and activities by their menu names with
// minutes, questions, first_try, after_wrong, unanswered and, for the
// lessons whose difficulty grows, level, the highest lesson's number, and
// menu_level, the menu's Level from 1 to 3 that the lesson started from),
// and "unreadable" (file, reason).
#pragma once

#include <string>

#include "backends/report/report_diary.h"

namespace bj::report {

std::string ReportJson(const DiaryReport& report);
// Its "sessions" and "unreadable" fields, each line after `pad`, with no
// line end after the last (for the class's JSON, one pupil's).
std::string DiaryJsonFields(const DiaryReport& report, const std::string& pad);

// Minutes of machine time, to the hundredth with a point, as the JSON has them.
std::string Minutes(platform::Cycles time);

}  // namespace bj::report
