// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_json.h"

#include <cstdio>

#include "support/json_string.h"

namespace bj::report {
namespace {

using support::JsonString;

// Writes the report's figures as JSON text by hand, one diary at a time. DiaryJsonFields builds
// the two lists without the enclosing braces, so ReportJson can wrap them as a document and a
// class can place them inside each pupil's object. Strings pass through JsonString, which supplies
// their quotes.
std::string ActivityJson(int id, const ActivityFigures& a) {
  std::string out = JsonString(ActivityName(id)) + ": {\"minutes\": " + Minutes(a.time) +
                    ", \"questions\": " + std::to_string(a.questions) +
                    ", \"first_try\": " + std::to_string(a.first_try) +
                    ", \"after_wrong\": " + std::to_string(a.after_wrong) +
                    ", \"unanswered\": " + std::to_string(a.unanswered);
  if (HasLevels(id)) {
    out += ", \"level\": " + std::to_string(a.level) +
           ", \"menu_level\": " + std::to_string(a.menu_level);
  }
  return out + "}";
}

}  // namespace

std::string Minutes(platform::Cycles time) {
  char text[32];
  // 90 seconds give "1.50". The point comes from the process's C locale, so setting another
  // LC_NUMERIC for the whole program could break the JSON.
  std::snprintf(text, sizeof text, "%.2f", platform::SecondsFromCycles(time) / 60);
  return text;
}

std::string DiaryJsonFields(const DiaryReport& report, const std::string& pad) {
  std::string out = pad + "\"sessions\": [";
  // Empty before the first element and a comma from then on, so no list ends in a stray comma.
  const char* comma = "";
  for (const SessionReport& s : report.sessions) {
    out += comma;
    comma = ",";
    out += "\n" + pad + "  {\"file\": " + JsonString(s.file) +
           ", \"start\": " + (s.start ? JsonString(*s.start) : "null") +
           ", \"minutes\": " + Minutes(s.figures.time) + ", \"activities\": {";
    const char* inner = "";
    for (const auto& [id, a] : s.figures.activities) {
      out += inner;
      inner = ",";
      out += "\n" + pad + "    " + ActivityJson(id, a);
    }
    // The first brace closes "activities", the second the session. With no activities they stay on
    // the same line, as "{}}".
    out += s.figures.activities.empty() ? "}}" : "\n" + pad + "  }}";
  }
  // The comma here is always right, because "unreadable" follows even when it is empty.
  out += report.sessions.empty() ? "],\n" : "\n" + pad + "],\n";
  out += pad + "\"unreadable\": [";
  comma = "";
  for (const Unreadable& u : report.unreadable) {
    out += comma;
    comma = ",";
    out += "\n" + pad + "  {\"file\": " + JsonString(u.file) +
           ", \"reason\": " + JsonString(u.reason) + "}";
  }
  out += report.unreadable.empty() ? "]" : "\n" + pad + "]";
  return out;
}

std::string ReportJson(const DiaryReport& report) {
  return "{\n" + DiaryJsonFields(report, "  ") + "\n}\n";
}

}  // namespace bj::report
