// SPDX-License-Identifier: GPL-3.0-or-later
// A diary's figures over all its sessions, and the paragraph that opens a
// parent's page: how long and on how many days, what was played most, what
// went well, the letters or numbers that were hardest, and one thing to
// try next, in the program's own terms ("Count at Level 2", "Letters").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backends/report/report_diary.h"
#include "backends/report/report_locale.h"

namespace bj::report {

// A question as the child saw it, with the lesson that asked it.
struct HardQuestion {
  int id = 0;  // ActivityId
  std::string seen;
  int missed = 0;  // questions of it that had a wrong key
};

struct DiaryTotals {
  platform::Cycles time = 0;
  int days = 0;  // dates played on (the undated sessions as one more)
  int sessions = 0;
  // Summed over the sessions; level and menu_level of the visit that
  // reached the highest number.
  std::map<int, ActivityFigures> activities;
  std::vector<HardQuestion> hardest;  // most often missed first
};

DiaryTotals TotalsOf(const DiaryReport& report);

// The first paragraph, in the user's language; empty for no session.
std::string Summary(const DiaryTotals& totals, const FamilyLocale& locale);

// The hardest questions, at most `count`, as a list in words ("w, s and 7 + 1").
std::string HardestInWords(const std::vector<HardQuestion>& hardest, std::size_t count);

}  // namespace bj::report
