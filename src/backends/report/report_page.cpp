// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_page.h"

#include <algorithm>
#include <map>

#include "activities/activity_id.h"
#include "backends/report/report_summary.h"
#include "backends/report/report_svg.h"
#include "support/translate.h"

namespace bj::report {
namespace {

// Caps each table of missed questions separately, so five lessons can show up to fifty rows
// between them.
constexpr std::size_t kMostMissedShown = 10;

double MinutesOf(platform::Cycles time) {
  // Keeps the fraction, since charts draw minutes as decimals: 90 seconds gives 1.5.
  return platform::SecondsFromCycles(time) / 60;
}

// The first ten characters of a start are its ISO date, the same key TimePerDay groups by. A
// session without a start has no date to show and gets the translated word instead.
std::string Day(const SessionReport& s, const FamilyLocale& locale) {
  return s.start ? locale.Day(s.start->substr(0, 10)) : _("undated");
}

// A session as a chart or a table names it: its day and hour, else its file.
std::string SessionLabel(const SessionReport& s, const FamilyLocale& locale) {
  // The file name keeps undated sessions apart in a lesson's chart and table, where a shared
  // "undated" label would make them look alike.
  if (!s.start) return s.file;
  // Characters 11 to 15 hold hour and minutes, after the ten of the date and one separator. A
  // start shorter than 11 characters would make substr throw, so one that is set must hold a time
  // as well as a date.
  return Day(s, locale) + " " + s.start->substr(11, 5);
}

// A table that a narrow screen shows as one block per row, each cell
// under its column's name.
class StackedTable {
 public:
  // The header row must be the table's first row: on a narrow screen the style hides
  // tr:first-child and shows each cell's data-label in its place.
  explicit StackedTable(std::vector<std::string> columns) : columns_(std::move(columns)) {
    html_ = "<table class=\"stack\"><tr>";
    for (const std::string& c : columns_) html_ += "<th>" + Escaped(c) + "</th>";
    html_ += "</tr>\n";
  }
  // Takes plain text and escapes it here. Cells pair with columns by position, and cells beyond
  // the last column are dropped, so a caller that adds a column under some condition must add its
  // cell under the same one.
  void Row(const std::vector<std::string>& cells) {
    html_ += "<tr>";
    for (std::size_t i = 0; i < cells.size() && i < columns_.size(); ++i) {
      html_ += "<td data-label=\"" + Escaped(columns_[i]) + "\">" + Escaped(cells[i]) + "</td>";
    }
    html_ += "</tr>\n";
  }
  // Closes the table in the returned copy only, so html_ stays open and rows could still follow.
  std::string Html() const { return html_ + "</table>\n"; }

 private:
  std::vector<std::string> columns_;
  std::string html_;
};

// Shared by the two charts of minutes: one series, also named minutes, and no bars yet. The
// decimal sign is set because their values have fractions; the charts of answers hold whole counts
// and are built without it.
BarChart Chart(std::string title, const FamilyLocale& locale) {
  BarChart chart{std::move(title), _("minutes"), {_("minutes")}, {}};
  chart.decimal_sign = locale.decimal_sign();
  return chart;
}

// Sums the sessions of one date into one bar, so two sessions of 10 and 15 minutes on a day give a
// single bar of 25. Days without a session get no bar.
std::string TimePerDay(const DiaryReport& report, const FamilyLocale& locale) {
  std::map<std::string, platform::Cycles> days;  // by ISO date, so in order
  for (const SessionReport& s : report.sessions) {
    // Undated sessions all share the empty key, which sorts before every date, so their bar comes
    // first.
    days[s.start ? s.start->substr(0, 10) : ""] += s.figures.time;
  }
  BarChart chart = Chart(_("Minutes of play per day"), locale);
  for (const auto& [day, time] : days) {
    chart.bars.push_back({day.empty() ? _("undated") : locale.Day(day), {MinutesOf(time)}});
  }
  return "<h2>" + Escaped(chart.title) + "</h2>\n" + SvgBarChart(chart);
}

std::string TimePerActivity(const DiaryTotals& totals, const FamilyLocale& locale) {
  BarChart chart = Chart(_("Minutes in each activity"), locale);
  // The map is ordered by id, so bars follow the activities' numbering and not the time spent. An
  // activity with no entry in the totals has no bar.
  for (const auto& [id, a] : totals.activities) {
    chart.bars.push_back({ActivityName(id), {MinutesOf(a.time)}});
  }
  return "<h2>" + Escaped(chart.title) + "</h2>\n" + SvgBarChart(chart);
}

// "10 → 12" from a start to the number reached; one number when they meet.
std::string LessonNumber(const ActivityFigures& a) {
  // Level 0 means no number was reached, and a start of 0 means no start is known. So start 10 and
  // level 12 give both numbers with the arrow, while start 0 or 12 with level 12 gives just "12".
  if (a.level == 0) return "-";
  if (a.start_level == 0 || a.start_level == a.level) return std::to_string(a.level);
  return std::to_string(a.start_level) + " \u2192 " + std::to_string(a.level);
}

// Builds one lesson's chart and table in a single pass over the sessions, so bar and row share the
// same label and order. Returns an empty string for a lesson no session played, which lets
// ReportPage call it for every id.
std::string Lesson(const DiaryReport& report, int id, const FamilyLocale& locale) {
  const std::string name = ActivityName(id);
  BarChart chart{name + ": " + _("answers in each session"),
                 _("questions"),
                 {_("right at once"), _("right after a wrong key"), _("not answered")},
                 {}};
  std::vector<std::string> columns = {
      _("session"),     _("time"), _("questions"), _("right at once"), _("right after a wrong key"),
      _("not answered")};
  // The same test guards the two extra cells below; both must change together, or values would
  // land under the wrong heading or be dropped by Row.
  if (HasLevels(id)) {
    columns.push_back(_("lesson's number"));
    columns.push_back(_("menu Level"));
  }
  StackedTable table(columns);
  bool played = false;
  for (const SessionReport& s : report.sessions) {
    const auto found = s.figures.activities.find(id);
    // A session that did not visit this lesson adds neither a bar nor a row of zeros.
    if (found == s.figures.activities.end()) continue;
    played = true;
    const ActivityFigures& a = found->second;
    // The three values follow the order of the series names given to the chart above: first try,
    // after a wrong key, unanswered.
    chart.bars.push_back({SessionLabel(s, locale),
                          {static_cast<double>(a.first_try), static_cast<double>(a.after_wrong),
                           static_cast<double>(a.unanswered)}});
    std::vector<std::string> cells = {SessionLabel(s, locale),       locale.Minutes(a.time),
                                      std::to_string(a.questions),   std::to_string(a.first_try),
                                      std::to_string(a.after_wrong), std::to_string(a.unanswered)};
    if (HasLevels(id)) {
      cells.push_back(LessonNumber(a));
      cells.push_back(std::to_string(a.menu_level));
    }
    table.Row(cells);
  }
  if (!played) return "";
  return "<h3>" + Escaped(name) + "</h3>\n" + SvgBarChart(chart) + table.Html();
}

// The questions most often missed in one lesson, as the child saw them,
// over all sessions, with the keys typed instead where `instead` asks.
std::string MostMissed(const DiaryReport& report, ActivityId activity, const std::string& title,
                       const std::string& what, bool instead) {
  const int id = static_cast<int>(activity);
  // Both maps are keyed by the question as shown, so the same question missed in several sessions
  // adds up: 2 times in one and 3 in another make 5.
  std::map<std::string, int> missed;
  std::map<std::string, std::map<std::string, int>> typed;
  for (const SessionReport& s : report.sessions) {
    if (const auto m = s.figures.missed.find(id); m != s.figures.missed.end()) {
      for (const auto& [answer, n] : m->second) missed[answer] += n;
    }
    if (const auto t = s.figures.instead.find(id); t != s.figures.instead.end()) {
      for (const auto& [answer, keys] : t->second) {
        for (const auto& [key, n] : keys) typed[answer][key] += n;
      }
    }
  }
  // No heading and no table for a lesson without misses; ReportPage relies on this to leave out
  // the whole section.
  if (missed.empty()) return "";
  std::vector<std::pair<std::string, int>> order(missed.begin(), missed.end());
  // The map hands over the questions in text order and the stable sort keeps that order among
  // equals, so the page comes out the same each time: a 2, b 5, c 2 becomes b, a, c. Sorting must
  // come before the cut to the limit, or frequent misses late in the text order would be lost.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (order.size() > kMostMissedShown) order.resize(kMostMissedShown);
  std::vector<std::string> columns = {what, _("times missed")};
  if (instead) columns.push_back(_("keys pressed instead"));
  StackedTable table(columns);
  for (const auto& [answer, n] : order) {
    std::string keys;
    // Keys are listed in text order, with a count only above one: k once and s twice read "k, s
    // x2". A question with no keys on record gets an empty map from the lookup, hence an empty
    // cell.
    for (const auto& [key, count] : typed[answer]) {
      keys += (keys.empty() ? "" : ", ") + key + (count > 1 ? " x" + std::to_string(count) : "");
    }
    std::vector<std::string> cells = {answer, std::to_string(n)};
    if (instead) cells.push_back(keys);
    table.Row(cells);
  }
  return "<h3>" + Escaped(title) + "</h3>\n" + table.Html();
}

std::string DrawAndNames(const DiaryTotals& totals, const DiaryReport& report, bool show_names,
                         const FamilyLocale& locale) {
  // An activity missing from the totals counts as zero time, so both sentences below appear even
  // when neither was played.
  const auto time_in = [&](ActivityId activity) {
    const auto found = totals.activities.find(static_cast<int>(activity));
    return found == totals.activities.end() ? 0 : found->second.time;
  };
  std::vector<std::string> typed;
  for (const SessionReport& s : report.sessions) {
    // Names are kept in the order of sessions, repeats included.
    typed.insert(typed.end(), s.figures.names.begin(), s.figures.names.end());
  }
  std::string html = "<h2>" + Escaped(_("Draw and Names")) + "</h2>\n<p>" +
                     // TRANSLATORS: %s is a time ("11 min").
                     Escaped(support::Formatted(_("Time in Draw: %s."),
                                                locale.Minutes(time_in(ActivityId::kDraw)))) +
                     " " +
                     // TRANSLATORS: %s is a time ("11 min").
                     Escaped(support::Formatted(_("Time in Names: %s."),
                                                locale.Minutes(time_in(ActivityId::kNames)))) +
                     "</p>\n";
  if (typed.empty()) return html;
  // The names themselves must not reach the page on this path; the reader learns only that some
  // were typed and how to ask for them.
  if (!show_names) {
    return html + "<p class=\"note\">" +
           Escaped(_("Names were typed; they are shown only when the report is asked for them "
                     "(bramblejoy --report DIR --names).")) +
           "</p>\n";
  }
  html += "<p>" + Escaped(_("Names typed:")) + "</p>\n<ul>\n";
  for (const std::string& name : typed) html += "<li>" + Escaped(name) + "</li>\n";
  return html + "</ul>\n";
}

// Gives each refused recording with its reason, or nothing at all when every one could be read.
std::string UnreadableList(const DiaryReport& report) {
  if (report.unreadable.empty()) return "";
  std::string html = "<h2>" + Escaped(_("Recordings that could not be read")) + "</h2>\n<ul>\n";
  for (const Unreadable& u : report.unreadable) {
    html += "<li>" + Escaped(u.file) + ": " + Escaped(u.reason) + "</li>\n";
  }
  return html + "</ul>\n";
}

}  // namespace

// Narrow screens (a phone held upright) get the tables as one block per
// row and charts no wider than the screen; print gets A4 pages with no
// row or chart cut across two. Cells start where the page's language
// reads from (the right in Arabic); a chart keeps its left-to-right
// drawing in every language.
const char* const kReportStyle =
    "*{box-sizing:border-box}"
    "body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 .75em;color:#222;"
    "line-height:1.4;overflow-wrap:anywhere}"
    "h1{font-size:1.5em}h2{font-size:1.25em;margin-top:1.6em;border-bottom:1px solid #ccc}"
    "p.summary{font-size:1.1em}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{padding:.25em .5em;border:1px solid #ddd;"
    "text-align:start;vertical-align:top}th{font-size:.9em}"
    "svg.chart{direction:ltr;display:block;max-width:100%;height:auto;margin:.5em 0;"
    "font-size:11px}"
    "svg text.unit{font-weight:bold}.note{color:#555}"
    "@media (max-width:40em){"
    "table.stack,table.stack tbody,table.stack tr,table.stack td{display:block;width:100%}"
    "table.stack tr:first-child{display:none}"
    "table.stack tr{margin:.5em 0;border:1px solid #ddd}"
    "table.stack td{border:0;border-bottom:1px solid #eee;display:flex;"
    "justify-content:space-between;gap:1em}"
    "table.stack td::before{content:attr(data-label);color:#555}}"
    "@page{size:A4;margin:15mm}"
    "@media print{body{max-width:none;margin:0;padding:0;font-size:10.5pt}"
    "h2,h3{break-after:avoid}tr,svg,li{break-inside:avoid}"
    "a{color:inherit;text-decoration:none}}";

// Leaves html and body open, so whoever calls it must append the closing tags, as both returns of
// ReportPage do.
std::string PageStart(const std::string& title) {
  // TRANSLATORS: the code of this language for the report page's lang attribute (de, pt-BR).
  const std::string language = _("en");
  // Arabic and the other right-to-left languages read the page from the
  // right: its headings, paragraphs and tables start there.
  const char* const direction = support::WrittenRightToLeft(language) ? " dir=\"rtl\"" : "";
  return "<!DOCTYPE html>\n<html lang=\"" + language + "\"" + direction +
         ">\n<head>\n<meta charset=\"utf-8\">\n" +
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         Escaped(title) + "</title>\n<style>" + kReportStyle + "</style>\n</head>\n<body>\n";
}

std::string ReportPage(const DiaryReport& report, bool show_names, const FamilyLocale& locale) {
  std::string html = PageStart(_("Bramblejoy: what was played")) + "<h1>" +
                     Escaped(_("What was played")) + "</h1>\n";
  // With no session there is nothing to total or chart, but the unreadable recordings are still
  // listed, since they may be why the page is empty.
  if (report.sessions.empty()) {
    html +=
        "<p>" + Escaped(_("The diary holds no recording that could be replayed yet.")) + "</p>\n";
    return html + UnreadableList(report) + "</body>\n</html>\n";
  }
  // Computed once and shared by the summary, the chart per activity and the Draw and Names
  // section, so their figures agree.
  const DiaryTotals totals = TotalsOf(report);
  html += "<p class=\"summary\">" + Escaped(Summary(totals, locale)) + "</p>\n<p class=\"note\">" +
          Escaped(_("Time on the menu and the program's own demonstration is not counted.")) +
          "</p>\n";
  html += TimePerDay(report, locale) + TimePerActivity(totals, locale);
  html += "<h2>" + Escaped(_("Lessons")) + "</h2>\n<p class=\"note\">" +
          Escaped(_("The lesson's number is where a lesson stands; Match, Sequence and Add show "
                    "it on their screen. It starts from the Level chosen on the menu (1, 2 or 3) "
                    "and goes up by one after each round of five answers with no wrong key.")) +
          "</p>\n";
  // Walks the ids from Match up to the count, so a lesson added to that range gets its section
  // here without further change.
  for (int id = static_cast<int>(ActivityId::kMatch); id < kActivityCount; ++id) {
    html += Lesson(report, id, locale);
  }
  // Joined first so that the heading is written only if at least one lesson had misses. Letters
  // and Alphabet also show the keys pressed instead; the number lessons do not.
  const std::string hard =
      MostMissed(report, ActivityId::kLetters, _("Letters most often missed"), _("letter"), true) +
      MostMissed(report, ActivityId::kAlphabet, _("Alphabet: gaps most often missed"),
                 _("missing letter"), true) +
      MostMissed(report, ActivityId::kCount, _("Count: numbers most often missed"), _("number"),
                 false) +
      MostMissed(report, ActivityId::kSequence, _("Sequence: numbers most often missed"),
                 _("number"), false) +
      MostMissed(report, ActivityId::kAdd, _("Add: sums most often missed"), _("sum"), false);
  if (!hard.empty()) html += "<h2>" + Escaped(_("What was hard")) + "</h2>\n" + hard;
  html += DrawAndNames(totals, report, show_names, locale) + UnreadableList(report);
  return html + "</body>\n</html>\n";
}

}  // namespace bj::report
