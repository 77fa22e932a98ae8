// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_class.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "activities/activity_id.h"
#include "backends/report/report_json.h"
#include "backends/report/report_page.h"
#include "backends/report/report_summary.h"
#include "backends/report/report_svg.h"
#include "host/diary_names.h"
#include "support/json_string.h"
#include "support/translate.h"

namespace bj::report {
namespace {

namespace fs = std::filesystem;

// Finds out whether a folder is a class, replays each pupil's folder in it, and writes the result
// as JSON or as an HTML table. A folder counts as a class only through the recordings one level
// down, and each visible subfolder then becomes one pupil, whose figures come from ReportOnDiary.
// The sorted list of pupils feeds both writers. For the page, the caller first builds the pupils'
// page names with PupilPageName and passes them in the pupils' order, since ClassPage pairs the
// two lists by index.
bool HoldsRecording(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().ends_with(host::kDiaryExtension) &&
        !it->is_directory(error)) {
      return true;
    }
  }
  return false;
}

// A file name as a link's address: every byte but the unreserved ones
// written as %XX.
std::string Address(const std::string& file) {
  std::string out;
  for (const char c : file) {
    // The byte is made unsigned because a plain char may be negative, and would then print as more
    // than two hex digits. The two bytes of a UTF-8 "ë" come out as "%C3%AB", and a space as
    // "%20".
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
        b == '_' || b == '.' || b == '~') {
      out += c;
    } else {
      // Four chars hold the percent sign, two hex digits and the closing zero.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", b);
      out += escaped;
    }
  }
  return out;
}

}  // namespace

bool IsClassFolder(const std::string& folder) {
  // A recording directly in the folder settles it as a single diary, even when its subfolders hold
  // recordings too. A folder that cannot be opened also ends up as no class, so the caller goes on
  // to ReportOnDiary, which reports why.
  if (HoldsRecording(folder)) return false;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error) && !it->path().filename().string().starts_with(".") &&
        HoldsRecording(it->path())) {
      return true;
    }
  }
  return false;
}

std::vector<PupilReport> ReportOnClass(const std::string& folder, const ReplayBase& base) {
  std::vector<PupilReport> pupils;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // A visible subfolder without recordings is still a pupil and gets an empty report; loose
    // files in the class folder are passed over.
    if (name.starts_with(".") || !it->is_directory(error)) continue;
    std::string problem;
    std::optional<DiaryReport> diary = ReportOnDiary(it->path().string(), base, problem);
    if (!diary) {
      // The pupil stays in the list with an empty report, so one bad folder neither stops the
      // class nor goes unnoticed.
      diary.emplace();
      diary->unreadable.push_back({name, problem});
    }
    pupils.push_back({name, std::move(*diary)});
  }
  // Directory order is unspecified, so sorting keeps the output the same from run to run. The
  // comparison is by bytes: "Zoe" comes before "anna".
  std::sort(pupils.begin(), pupils.end(),
            [](const PupilReport& a, const PupilReport& b) { return a.name < b.name; });
  return pupils;
}

std::string ClassJson(const std::vector<PupilReport>& pupils) {
  std::string out = "{\n  \"pupils\": [";
  const char* comma = "";
  for (const PupilReport& p : pupils) {
    out += comma;
    comma = ",";
    // The five spaces line the pupil's fields up with "name", which follows four spaces and a
    // brace. DiaryJsonFields ends without a line end, so the closing brace can follow directly.
    out += "\n    {\"name\": " + support::JsonString(p.name) + ",\n" +
           DiaryJsonFields(p.report, "     ") + "}";
  }
  return out + (pupils.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string PupilPageName(const std::string& class_page, const std::string& pupil) {
  const fs::path page(class_page);
  std::string extension = page.extension().string();
  // The dot belongs to the extension, here as in path.extension(): "class" and "Anna" give
  // "class-Anna.html".
  if (extension.empty()) extension = ".html";
  return page.stem().string() + "-" + pupil + extension;
}

std::string ClassPage(const std::vector<PupilReport>& pupils,
                      const std::vector<std::string>& pupil_pages, const FamilyLocale& locale) {
  std::string html = PageStart(_("Bramblejoy: the class")) + "<h1>" + Escaped(_("The class")) +
                     "</h1>\n<p class=\"note\">" +
                     Escaped(_("One row per pupil. A pupil's name leads to their own report, "
                               "written beside this page. Time on the menu and the program's "
                               "own demonstration is not counted.")) +
                     "</p>\n";
  const std::string columns[] = {_("pupil"),          _("days"),          _("time"),
                                 _("lessons played"), _("right at once"), _("hardest")};
  html += "<table class=\"stack\"><tr>";
  for (const std::string& c : columns) html += "<th>" + Escaped(c) + "</th>";
  html += "</tr>\n";
  for (std::size_t i = 0; i < pupils.size(); ++i) {
    const DiaryTotals t = TotalsOf(pupils[i].report);
    std::string lessons;
    int questions = 0;
    int first_try = 0;
    for (const auto& [id, a] : t.activities) {
      // Ids below kMatch are no lessons, so they appear neither in the lessons played nor in the
      // right-at-once figures. Their time is not taken out of t.time here.
      if (id < static_cast<int>(ActivityId::kMatch)) continue;
      lessons += (lessons.empty() ? "" : ", ") + ActivityName(id);
      questions += a.questions;
      first_try += a.first_try;
    }
    // The heading is repeated in each cell as data-label. `inner` goes in as HTML, so callers must
    // escape any text they pass; only the name cell brings markup of its own.
    const auto cell = [&](std::size_t column, const std::string& inner) {
      return "<td data-label=\"" + Escaped(columns[column]) + "\">" + inner + "</td>";
    };
    const std::string name = Escaped(pupils[i].name);
    html += "<tr>" +
            cell(0, i < pupil_pages.size() && !pupil_pages[i].empty()
                        ? "<a href=\"" + Address(pupil_pages[i]) + "\">" + name + "</a>"
                        : name) +
            cell(1, std::to_string(t.days)) + cell(2, Escaped(locale.Minutes(t.time))) +
            cell(3, Escaped(lessons.empty() ? "-" : lessons)) +
            // TRANSLATORS: answers right at the first try out of all: "17 of 20".
            cell(4, Escaped(questions ? support::Formatted(_("%1$d of %2$d"), first_try, questions)
                                      : "-")) +
            cell(5, Escaped(t.hardest.empty() ? "-" : HardestInWords(t.hardest, 3))) + "</tr>\n";
  }
  return html + "</table>\n</body>\n</html>\n";
}

}  // namespace bj::report
