// SPDX-License-Identifier: GPL-3.0-or-later
// A class's report: a folder that holds one diary folder per pupil (the
// folder's name is the pupil's name), each replayed as its own diary, with
// one row per pupil on a page of its own and every pupil's sessions in the
// JSON exactly as that pupil's own report gives them.
#pragma once

#include <string>
#include <vector>

#include "backends/report/report_diary.h"
#include "backends/report/report_locale.h"

namespace bj::report {

struct PupilReport {
  std::string name;  // the pupil's folder's name
  DiaryReport report;
};

// Whether `folder` is a class: it holds no recording of its own, and at
// least one of its folders holds one.
bool IsClassFolder(const std::string& folder);

// Every pupil's diary, in the order of their names; a folder that cannot
// be read gives a pupil whose one unreadable entry says why.
std::vector<PupilReport> ReportOnClass(const std::string& folder, const ReplayBase& base);

// {"pupils": [{"name": ..., "sessions": [...], "unreadable": [...]}, ...]}
std::string ClassJson(const std::vector<PupilReport>& pupils);

// The class page; `pupil_pages[i]` is the file name, beside the class
// page, of pupils[i]'s own page, which the pupil's name links to.
std::string ClassPage(const std::vector<PupilReport>& pupils,
                      const std::vector<std::string>& pupil_pages, const FamilyLocale& locale);

// The name of a pupil's own page beside the class page `class_page`
// ("class.html" and "Anna" give "class-Anna.html").
std::string PupilPageName(const std::string& class_page, const std::string& pupil);

}  // namespace bj::report
