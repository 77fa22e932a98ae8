// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_summary.h"

#include <algorithm>
#include <set>

#include "activities/activity_id.h"
#include "support/translate.h"

namespace bj::report {
namespace {

using support::Formatted;

constexpr std::size_t kHardestSaid = 3;
// A lesson goes well enough to try the next Level at this share of
// answers right at the first try, over at least this many questions.
constexpr double kWellShare = 0.8;
constexpr int kWellQuestions = 10;

// The lessons whose wrong answers name a letter or a number (Match's are
// the numbers of rows, which say nothing of what was hard).
bool AsksLettersOrNumbers(int id) {
  return id >= static_cast<int>(ActivityId::kLetters);
}

void Add(ActivityFigures& sum, const ActivityFigures& a) {
  sum.time += a.time;
  sum.questions += a.questions;
  sum.first_try += a.first_try;
  sum.after_wrong += a.after_wrong;
  sum.unanswered += a.unanswered;
  sum.hints += a.hints;
  if (a.level > sum.level) {
    sum.level = a.level;
    sum.start_level = a.start_level;
    sum.menu_level = a.menu_level;
  }
  if (sum.menu_level == 0) sum.menu_level = a.menu_level;
}

double Share(const ActivityFigures& a) {
  return a.questions ? static_cast<double>(a.first_try) / a.questions : 0;
}

// "Count at Level 2", or the lesson's name where it has no Level.
std::string LessonAt(int id, int menu_level) {
  if (!HasLevels(id)) return ActivityName(id);
  // TRANSLATORS: %1$s is a lesson's name as the menu shows it, %2$d the
  // menu's Level (1 to 3): "Count at Level 2".
  return Formatted(_("%1$s at Level %2$d"), ActivityName(id), std::clamp(menu_level, 1, 3));
}

std::string Suggestion(const DiaryTotals& t) {
  // A lesson that went well, a Level up.
  for (const auto& [id, a] : t.activities) {
    if (HasLevels(id) && a.questions >= kWellQuestions && Share(a) >= kWellShare &&
        a.menu_level < 3) {
      return LessonAt(id, a.menu_level + 1);
    }
  }
  // The lesson of what was hardest, again at its Level.
  if (!t.hardest.empty()) {
    const int id = t.hardest.front().id;
    return LessonAt(id, t.activities.count(id) ? t.activities.at(id).menu_level : 1);
  }
  // A lesson not played yet.
  for (int id = static_cast<int>(ActivityId::kMatch); id < kActivityCount; ++id) {
    if (!t.activities.count(id)) return ActivityName(id);
  }
  return "";
}

}  // namespace

DiaryTotals TotalsOf(const DiaryReport& report) {
  DiaryTotals t;
  std::set<std::string> days;
  std::map<std::pair<int, std::string>, int> missed;
  for (const SessionReport& s : report.sessions) {
    ++t.sessions;
    t.time += s.figures.time;
    days.insert(s.start ? s.start->substr(0, 10) : "");
    for (const auto& [id, a] : s.figures.activities) Add(t.activities[id], a);
    for (const auto& [id, answers] : s.figures.missed) {
      if (!AsksLettersOrNumbers(id)) continue;
      for (const auto& [seen, n] : answers) missed[{id, seen}] += n;
    }
  }
  t.days = static_cast<int>(days.size());
  for (const auto& [key, n] : missed) t.hardest.push_back({key.first, key.second, n});
  std::stable_sort(
      t.hardest.begin(), t.hardest.end(),
      [](const HardQuestion& a, const HardQuestion& b) { return a.missed > b.missed; });
  return t;
}

std::string HardestInWords(const std::vector<HardQuestion>& hardest, std::size_t count) {
  std::vector<std::string> said;
  for (std::size_t i = 0; i < hardest.size() && i < count; ++i) said.push_back(hardest[i].seen);
  if (said.empty()) return "";
  std::string list = said.front();
  for (std::size_t i = 1; i + 1 < said.size(); ++i) list += ", " + said[i];
  // TRANSLATORS: the last two of a list: "w, s and 7 + 1".
  if (said.size() > 1) list = Formatted(_("%1$s and %2$s"), list, said.back());
  return list;
}

std::string Summary(const DiaryTotals& t, const FamilyLocale& locale) {
  if (t.sessions == 0) return "";
  const auto days = static_cast<unsigned long>(t.days);
  const auto sessions = static_cast<unsigned long>(t.sessions);
  // TRANSLATORS: %1$s is the time ("42 min"), %2$s the days ("3 days"),
  // %3$s the sessions ("5 sessions").
  std::string text = Formatted(_("%1$s of play over %2$s, in %3$s."), locale.Minutes(t.time),
                               Formatted(P_("%d day", "%d days", days), t.days),
                               Formatted(P_("%d session", "%d sessions", sessions), t.sessions));
  const auto most =
      std::max_element(t.activities.begin(), t.activities.end(),
                       [](const auto& a, const auto& b) { return a.second.time < b.second.time; });
  if (most != t.activities.end() && most->second.time > 0) {
    // TRANSLATORS: %1$s is an activity's name as the menu shows it, %2$s its time.
    text += " " + Formatted(_("Played most: %1$s (%2$s)."), ActivityName(most->first),
                            locale.Minutes(most->second.time));
  }
  const ActivityFigures* well = nullptr;
  int well_id = 0;
  for (const auto& [id, a] : t.activities) {
    if (a.questions == 0 || Share(a) < 0.5) continue;
    if (!well || Share(a) > Share(*well) ||
        (Share(a) == Share(*well) && a.questions > well->questions)) {
      well = &a;
      well_id = id;
    }
  }
  if (well) {
    const std::string answers = Formatted(P_("%1$d of %2$d answer right at the first try",
                                             "%1$d of %2$d answers right at the first try",
                                             static_cast<unsigned long>(well->questions)),
                                          well->first_try, well->questions);
    // TRANSLATORS: %1$s is a lesson's name, %2$s how its answers went.
    text += " " + Formatted(_("Went well: %1$s, %2$s."), ActivityName(well_id), answers);
  }
  if (const std::string hard = HardestInWords(t.hardest, kHardestSaid); !hard.empty()) {
    // TRANSLATORS: %s lists letters, numbers or sums as the lessons showed them.
    text += " " + Formatted(_("Hardest: %s."), hard);
  }
  if (const std::string next = Suggestion(t); !next.empty()) {
    // TRANSLATORS: %s is a lesson to play next, in the menu's words ("Count at Level 2").
    text += " " + Formatted(_("To try next: %s."), next);
  }
  return text;
}

}  // namespace bj::report
