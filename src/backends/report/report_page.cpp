// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_page.h"

#include <algorithm>
#include <map>

#include "activities/activity_id.h"
#include "backends/report/report_json.h"
#include "backends/report/report_svg.h"
#include "support/translate.h"

namespace bj::report {
namespace {

// Builds the HTML report as one string. ReportPage writes the head and then joins sections made by
// the helpers, which go through the sessions of the DiaryReport, add up the part they need and
// return markup. Lesson, MostMissed and UnreadableList return an empty string when they have
// nothing to show, so their results can be joined without a check. Answers, names, file names and
// reasons go through Escaped where they are written into the page here.
constexpr const char* kStyle =
    "body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em;color:#222}"
    "h1{font-size:1.6em}h2{margin-top:1.6em;border-bottom:1px solid #ccc}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{padding:.2em .6em;border:1px solid #ddd;"
    "text-align:left}svg.chart{display:block;margin:.5em 0;font-size:11px}"
    "svg text.unit{font-weight:bold}.note{color:#555}";

constexpr std::size_t kMostMissedShown = 10;

// Charts take this number unrounded; tables and text use Minutes, which gives two decimals.
double MinutesOf(platform::Cycles time) {
  return platform::SecondsFromCycles(time) / 60;
}

// A session as a chart or a table names it: its start, else its file.
std::string SessionLabel(const SessionReport& s) {
  if (!s.start) return s.file;
  std::string label = s.start->substr(5, 11);  // "12-21T06:40"
  // Index 5 holds the T, so the label reads 12-21 06:40.
  label[5] = ' ';
  return label;
}

// A session counts wholly towards the day it started, even when it runs past midnight; those
// without a start share one entry.
std::string Day(const SessionReport& s) {
  return s.start ? s.start->substr(0, 10) : _("undated");
}

// Takes plain text, not markup, since it escapes what it is given.
std::string Cell(const std::string& text) {
  return "<td>" + Escaped(text) + "</td>";
}

std::string TimePerDay(const DiaryReport& report) {
  // The dates sort as text in calendar order, so the map hands out the bars by day, with sessions
  // of one day added together.
  std::map<std::string, platform::Cycles> days;
  for (const SessionReport& s : report.sessions) days[Day(s)] += s.figures.time;
  BarChart chart{_("Minutes of play per day"), _("minutes"), {_("minutes")}, {}};
  for (const auto& [day, time] : days) chart.bars.push_back({day, {MinutesOf(time)}});
  return "<h2>" + Escaped(chart.title) + "</h2>\n" + SvgBarChart(chart);
}

std::string TimePerActivity(const DiaryReport& report) {
  // Keyed by id, so the bars follow the order of ActivityId and not the time spent.
  std::map<int, platform::Cycles> activities;
  for (const SessionReport& s : report.sessions) {
    for (const auto& [id, a] : s.figures.activities) activities[id] += a.time;
  }
  BarChart chart{_("Minutes in each activity"), _("minutes"), {_("minutes")}, {}};
  for (const auto& [id, time] : activities) {
    chart.bars.push_back({ActivityName(id), {MinutesOf(time)}});
  }
  return "<h2>" + Escaped(chart.title) + "</h2>\n" + SvgBarChart(chart);
}

std::string Lesson(const DiaryReport& report, int id) {
  const std::string name = ActivityName(id);
  BarChart chart{name + ": " + _("answers in each session"),
                 _("questions"),
                 {_("right at once"), _("right after a wrong key"), _("not answered")},
                 {}};
  std::string table =
      "<table><tr><th>" + Escaped(_("session")) + "</th><th>" + Escaped(_("minutes")) +
      "</th><th>" + Escaped(_("questions")) + "</th><th>" + Escaped(_("right at once")) +
      "</th><th>" + Escaped(_("right after a wrong key")) + "</th><th>" +
      Escaped(_("not answered")) + "</th>" +
      (HasLevels(id) ? "<th>" + Escaped(_("level reached")) + "</th>" : "") + "</tr>\n";
  bool played = false;
  for (const SessionReport& s : report.sessions) {
    const auto found = s.figures.activities.find(id);
    if (found == s.figures.activities.end()) continue;
    played = true;
    const ActivityFigures& a = found->second;
    // The three values must stand in the order of the chart's labels above: right at once, right
    // after a wrong key, not answered. With 6, 3 and 1 the bar stands for 10 questions, the figure
    // in the table.
    chart.bars.push_back({SessionLabel(s),
                          {static_cast<double>(a.first_try), static_cast<double>(a.after_wrong),
                           static_cast<double>(a.unanswered)}});
    // The cells follow the header's order, and the level cell hangs on the same HasLevels test as
    // its heading, or the columns would not line up. A level of 0 means that none was told and
    // shows as a dash.
    table += "<tr>" + Cell(SessionLabel(s)) + Cell(Minutes(a.time)) +
             Cell(std::to_string(a.questions)) + Cell(std::to_string(a.first_try)) +
             Cell(std::to_string(a.after_wrong)) + Cell(std::to_string(a.unanswered)) +
             (HasLevels(id) ? Cell(a.level ? std::to_string(a.level) : "-") : "") + "</tr>\n";
  }
  if (!played) return "";
  return "<h3>" + Escaped(name) + "</h3>\n" + SvgBarChart(chart) + table + "</table>\n";
}

// The answers most often missed in one lesson, over all sessions, with
// the keys typed instead where `instead` asks for them.
std::string MostMissed(const DiaryReport& report, ActivityId activity, const std::string& title,
                       const std::string& what, bool instead) {
  const int id = static_cast<int>(activity);
  std::map<std::string, int> missed;
  std::map<std::string, std::map<std::string, int>> typed;
  for (const SessionReport& s : report.sessions) {
    if (const auto m = s.figures.missed.find(id); m != s.figures.missed.end()) {
      // This counts questions while typed counts keys, so the presses listed in a row can add up
      // to more than its times missed.
      for (const auto& [answer, n] : m->second) missed[answer] += n;
    }
    if (const auto t = s.figures.instead.find(id); t != s.figures.instead.end()) {
      for (const auto& [answer, keys] : t->second) {
        for (const auto& [key, n] : keys) typed[answer][key] += n;
      }
    }
  }
  if (missed.empty()) return "";
  std::vector<std::pair<std::string, int>> order(missed.begin(), missed.end());
  // The map gives the answers in text order and the stable sort keeps that order among equals: a
  // 2, b 5, c 2 becomes b, a, c. Sorting has to come before the cut below, or answers missed often
  // could be lost.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (order.size() > kMostMissedShown) order.resize(kMostMissedShown);
  std::string html = "<h3>" + Escaped(title) + "</h3>\n<table><tr><th>" + Escaped(what) +
                     "</th><th>" + Escaped(_("times missed")) + "</th>" +
                     (instead ? "<th>" + Escaped(_("keys pressed instead")) + "</th>" : "") +
                     "</tr>\n";
  for (const auto& [answer, n] : order) {
    std::string keys;
    for (const auto& [key, count] : typed[answer]) {
      // For s typed twice and d once this gives "d, s x2": the keys are in text order, and a
      // single press has no count.
      keys += (keys.empty() ? "" : ", ") + key + (count > 1 ? " x" + std::to_string(count) : "");
    }
    html +=
        "<tr>" + Cell(answer) + Cell(std::to_string(n)) + (instead ? Cell(keys) : "") + "</tr>\n";
  }
  return html + "</table>\n";
}

std::string DrawAndNames(const DiaryReport& report, bool show_names) {
  platform::Cycles draw = 0;
  platform::Cycles names = 0;
  std::vector<std::string> typed;
  for (const SessionReport& s : report.sessions) {
    for (const auto& [id, a] : s.figures.activities) {
      if (id == static_cast<int>(ActivityId::kDraw)) draw += a.time;
      if (id == static_cast<int>(ActivityId::kNames)) names += a.time;
    }
    // Gathered even when the names are not to be shown, so that the page can say that some were
    // typed.
    typed.insert(typed.end(), s.figures.names.begin(), s.figures.names.end());
  }
  std::string html = "<h2>" + Escaped(_("Draw and Names")) + "</h2>\n<p>" +
                     Escaped(_("Minutes in Draw:")) + " " + Minutes(draw) + ". " +
                     Escaped(_("Minutes in Names:")) + " " + Minutes(names) + ".</p>\n";
  if (typed.empty()) return html;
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

std::string UnreadableList(const DiaryReport& report) {
  if (report.unreadable.empty()) return "";
  std::string html = "<h2>" + Escaped(_("Recordings that could not be read")) + "</h2>\n<ul>\n";
  for (const Unreadable& u : report.unreadable) {
    html += "<li>" + Escaped(u.file) + ": " + Escaped(u.reason) + "</li>\n";
  }
  return html + "</ul>\n";
}

}  // namespace

std::string ReportPage(const DiaryReport& report, bool show_names) {
  std::string html =
      std::string("<!DOCTYPE html>\n<html lang=\"") +
      // TRANSLATORS: the code of this language for the report page's lang attribute (de, pt-BR).
      _("en") + "\">\n<head>\n<meta charset=\"utf-8\">\n" +
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n" + "<title>" +
      Escaped(_("Bramblejoy: what was played")) + "</title>\n<style>" + kStyle +
      "</style>\n</head>\n<body>\n<h1>" + Escaped(_("What was played")) + "</h1>\n";
  // With no session there is nothing to chart, so the page ends after this paragraph and the list
  // of recordings that failed, which gives the reasons.
  if (report.sessions.empty()) {
    html +=
        "<p>" + Escaped(_("The diary holds no recording that could be replayed yet.")) + "</p>\n";
    return html + UnreadableList(report) + "</body>\n</html>\n";
  }
  platform::Cycles total = 0;
  for (const SessionReport& s : report.sessions) total += s.figures.time;
  html += "<p>" + Escaped(_("Sessions:")) + " " + std::to_string(report.sessions.size()) + ". " +
          Escaped(_("Minutes of play in all:")) + " " + Minutes(total) +
          ".</p>\n<p class=\"note\">" +
          Escaped(_("Time on the menu and the program's own demonstration is not counted. A level "
                    "is the lesson's own level number, which grows after every round of five "
                    "answers right at once.")) +
          "</p>\n";
  html += TimePerDay(report) + TimePerActivity(report);
  html += "<h2>" + Escaped(_("Lessons")) + "</h2>\n";
  // Relies, as HasLevels does, on the lessons being the ids from kMatch upwards. A lesson nobody
  // entered adds nothing.
  for (int id = static_cast<int>(ActivityId::kMatch); id < kActivityCount; ++id) {
    html += Lesson(report, id);
  }
  // The keys typed instead are asked for only where the answer is a letter; the number tables
  // leave that column out. All are joined first, so the heading is written only if at least one
  // has rows.
  const std::string hard =
      MostMissed(report, ActivityId::kLetters, _("Letters most often missed"), _("letter"), true) +
      MostMissed(report, ActivityId::kAlphabet, _("Alphabet: gaps most often missed"),
                 _("missing letter"), true) +
      MostMissed(report, ActivityId::kCount, _("Count: numbers most often missed"), _("number"),
                 false) +
      MostMissed(report, ActivityId::kSequence, _("Sequence: numbers most often missed"),
                 _("number"), false) +
      MostMissed(report, ActivityId::kAdd, _("Add: sums most often missed"), _("answer"), false);
  if (!hard.empty()) html += "<h2>" + Escaped(_("What was hard")) + "</h2>\n" + hard;
  html += DrawAndNames(report, show_names) + UnreadableList(report);
  return html + "</body>\n</html>\n";
}

}  // namespace bj::report
