// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' report: recordings replayed headless and counted, with the
// figures worked out by hand from each replay's trace; the counting on
// event lists where a replay cannot show the case; the recordings it
// refuses and why; and the report command itself (stable output, nothing
// written into the diary).
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "activities/activity_id.h"
#include "backends/report/report_class.h"
#include "backends/report/report_diary.h"
#include "backends/report/report_figures.h"
#include "backends/report/report_json.h"
#include "backends/report/report_page.h"
#include "backends/report/report_replay.h"
#include "backends/report/report_summary.h"
#include "support/every_layer.h"
#include "support/program_version.h"
#include "support/translate.h"
#include "support/x_session.h"

namespace bj::report {
namespace {

namespace fs = std::filesystem;
using platform::CyclesFromSeconds;
using platform::SecondsFromCycles;

const ReplayBase& Base() {
  static const ReplayBase base = [] {
    std::ifstream in(BRAMBLEJOY_TEST_IMAGE, std::ios::binary);
    return BaseFor("test", std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
  }();
  return base;
}

// A recording as the diary writes it: its first line, the keys, its end.
std::string Recording(const std::string& keys, double end, const std::string& version = "test") {
  return "# recorded by bramblejoy " + version + ", disk image sha256 " + Base().disk_sha256 +
         "\n" + keys + (end > 0 ? "# ended at " + std::to_string(end) + "\n" : "");
}

struct Expected {
  double seconds;
  int questions, first_try, after_wrong, unanswered, level, hints;
  int start_level, menu_level;  // the lesson's number at the start, the menu's Level
};

struct ReplayCase {
  const char* what;
  std::string keys;
  double end;
  ActivityId activity;  // the only activity the figures may hold
  Expected expected;
  // Of that activity: answers missed, and keys typed instead of each.
  std::map<std::string, int> missed;
  std::map<std::string, std::map<std::string, int>> instead;
};

TEST(Report, CountsReplayedSessionsAsTheirTracesShow) {
  const std::vector<ReplayCase> cases = {
      // Count entered at 20.056937; questions 2, 1, 3, 2, 3 each right at
      // the first key; a sixth (1, at 52.870192) waits when Return comes at
      // 55.000; the faultless round raised the level from 1 to 2.
      {"a faultless round",
       "20 6\n24.2 2\n30.4 1\n36.7 3\n43.0 2\n49.3 3\n55 return\n",
       60,
       ActivityId::kCount,
       {55.000 - 20.056937, 6, 5, 0, 1, 2, 0, 1, 1},
       {},
       {}},
      // Letters entered at 20.056937: W (Q, then W), S (Q, Z: the capital
      // shown, then S), X right away, B waiting at the Return at 55; the
      // lesson shows them as small letters.
      {"wrong then right, and a Letters hint",
       "20 4\n24.1 q\n29.1 w\n34.3 q\n39.3 z\n44.3 s\n49.5 x\n55 return\n",
       60,
       ActivityId::kLetters,
       {55.000 - 20.056937, 4, 1, 2, 1, 0, 1, 0, 1},
       {{"s", 1}, {"w", 1}},
       {{"s", {{"Q", 1}, {"Z", 1}}}, {"w", {{"Q", 1}}}}},
      // Match entered at 20.056937: 3 right, then 2 (asked at 25.268953)
      // left with Return at 28; Match starts at level 1 from Level 1.
      {"a round left with Return",
       "20 3\n24.1 3\n28 return\n",
       40,
       ActivityId::kMatch,
       {28.000 - 20.056937, 2, 1, 0, 1, 1, 0, 1, 1},
       {},
       {}},
      // The demonstration starts at 109.189057 and goes through Draw,
      // Names and into Match, whose questions of 170.218992 and 173.015566
      // are its own; the key of 150 is taken by the Names show, the key of
      // 174.2 stops it at 174.734996 and starts Match for real (entered at
      // 174.808829): 2 right, then 1 waiting at the Return of 185.
      {"a demonstration, which does not count",
       "150 3\n174.2 3\n178 2\n185 return\n",
       190,
       ActivityId::kMatch,
       {185.000 - 174.808829, 2, 1, 0, 1, 1, 0, 1, 1},
       {},
       {}},
      // Level 3, then Sequence entered at 24.056930 (its number 20, from
      // the menu's Level 3): 20 typed 2, 1 (wrong), 0; 83 right; 26
      // waiting at the Return at 50.
      {"two-digit answers",
       "20 9\n22 9\n24 7\n28.1 2\n33.1 1\n38.1 0\n43.0 8\n44.0 3\n50 return\n",
       55,
       ActivityId::kSequence,
       {50.000 - 24.056930, 3, 1, 1, 1, 20, 0, 20, 3},
       {{"20", 1}},
       {{"20", {{"1", 1}}}}},
      // Add entered at 20.056937 asks 7 + 1 (shown so, answer 8): 1 is
      // wrong, 8 right, then the next sum waits at the Return at 30.
      {"a sum as the child saw it",
       "20 8\n24 1\n26 8\n30 return\n",
       35,
       ActivityId::kAdd,
       {30.000 - 20.056937, 2, 0, 1, 1, 1, 0, 1, 1},
       {{"7 + 1", 1}},
       {{"7 + 1", {{"1", 1}}}}},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Replayed replayed = ReplayRecording(Recording(c.keys, c.end), Base());
    ASSERT_EQ(replayed.reason, "");
    EXPECT_EQ(replayed.end, platform::CyclesFromSeconds(c.end));
    const SessionFigures f = CountSession(replayed.events, replayed.end);
    const int id = static_cast<int>(c.activity);
    ASSERT_EQ(f.activities.size(), 1u);
    ASSERT_EQ(f.activities.begin()->first, id);
    const ActivityFigures& a = f.activities.begin()->second;
    EXPECT_NEAR(SecondsFromCycles(a.time), c.expected.seconds, 0.001);
    EXPECT_EQ(f.time, a.time);
    EXPECT_EQ(a.questions, c.expected.questions);
    EXPECT_EQ(a.first_try, c.expected.first_try);
    EXPECT_EQ(a.after_wrong, c.expected.after_wrong);
    EXPECT_EQ(a.unanswered, c.expected.unanswered);
    EXPECT_EQ(a.level, c.expected.level);
    EXPECT_EQ(a.hints, c.expected.hints);
    EXPECT_EQ(a.start_level, c.expected.start_level);
    EXPECT_EQ(a.menu_level, c.expected.menu_level);
    EXPECT_EQ(f.missed.count(id) ? f.missed.at(id) : decltype(c.missed)(), c.missed);
    EXPECT_EQ(f.instead.count(id) ? f.instead.at(id) : decltype(c.instead)(), c.instead);
  }
}

TEST(Report, NamesTypedAreKeptAndTheirTimeCounted) {
  // Names entered at 20.056937, "ANN", Return: the show runs on past the
  // end, and the replay stops at its first look at the clock after it,
  // 30.008349.
  const Replayed replayed =
      ReplayRecording(Recording("20 2\n22 a\n23 n\n24 n\n25 return\n", 30), Base());
  ASSERT_EQ(replayed.reason, "");
  const SessionFigures f = CountSession(replayed.events, replayed.end);
  EXPECT_EQ(f.names, std::vector<std::string>{"ANN"});
  ASSERT_EQ(f.activities.count(static_cast<int>(ActivityId::kNames)), 1u);
  EXPECT_NEAR(SecondsFromCycles(f.time), 30.008349 - 20.056937, 0.001);
}

// A classroom's settings named in the first line start the replay as they
// started the session: Match straight after the title, no key typed; and
// a setting this version does not know refuses the recording.
TEST(Report, ReplaysASessionWithTheSettingsItStartedWith) {
  std::string text = Recording("", 60);
  const std::size_t end_of_first = text.find('\n');
  text.insert(end_of_first, " settings: start-activity=3");
  const Replayed replayed = ReplayRecording(text, Base());
  ASSERT_EQ(replayed.reason, "");
  const SessionFigures f = CountSession(replayed.events, replayed.end);
  ASSERT_EQ(f.activities.count(static_cast<int>(ActivityId::kMatch)), 1u);
  EXPECT_EQ(f.activities.at(static_cast<int>(ActivityId::kMatch)).unanswered, 1);

  std::string unknown = Recording("", 60);
  unknown.insert(unknown.find('\n'), " settings: start-activity=12");
  EXPECT_NE(ReplayRecording(unknown, Base()).reason, "");
}

// A byte-order mark before the first line (a Windows editor's save) is
// skipped by every reader alike: the report replays the recording as it
// replays it without one, and the headless runner starts as the first
// line's settings say.
TEST(Report, ARecordingWithAByteOrderMarkReadsAsOneWithout) {
  std::string text = Recording("", 60, support::ProgramVersion());
  text.insert(text.find('\n'), " settings: start-activity=3");
  const ReplayBase base = BaseFor(support::ProgramVersion(), Base().disk_image);
  const Replayed plain = ReplayRecording(text, base);
  const Replayed marked = ReplayRecording("\xEF\xBB\xBF" + text, base);
  ASSERT_EQ(marked.reason, "");
  EXPECT_EQ(marked.end, plain.end);
  const SessionFigures f = CountSession(marked.events, marked.end);
  EXPECT_EQ(f.activities.count(static_cast<int>(ActivityId::kMatch)), 1u);

  const testing::ScratchFolder scratch("report_bom");
  std::ofstream(scratch / "marked.keys", std::ios::binary) << "\xEF\xBB\xBF" + text;
  const std::string command = "cd '" + scratch.path().string() + "' && '" + BRAMBLEJOY_BINARY +
                              "' --headless --disk '" + BRAMBLEJOY_TEST_IMAGE +
                              "' --keys marked.keys --until 30 --trace t.jsonl";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Match (activity 2) entered straight after the title, as in the report.
  EXPECT_NE(testing::FileText(scratch / "t.jsonl").find(R"("ev":"activity","id":2,"enter":true)"),
            std::string::npos);
}

// The counting alone, on event lists a replay would not give so plainly.
TEST(Report, CountsEventListsAtTheirTimes) {
  using namespace event;
  const auto at = [](double s) { return CyclesFromSeconds(s); };
  constexpr int kCount = static_cast<int>(ActivityId::kCount);
  struct ListCase {
    const char* what;
    std::vector<TimedEvent> events;
    double end;
    double seconds;
    int questions, first_try, after_wrong, unanswered;
  };
  const std::vector<ListCase> cases = {
      {"the session ends in a question",
       {{at(1), Activity{kCount, true}}, {at(2), Question{kCount, "12", ""}}},
       10,
       9,
       1,
       0,
       0,
       1},
      {"a demonstration stopped inside an activity leaves it after its end",
       {{at(1), Demo{true}},
        {at(2), Activity{kCount, true}},
        {at(3), Question{kCount, "2", ""}},
        {at(4), Answer{kCount, true, "2"}},
        {at(5), Demo{false}},
        {at(5), Activity{kCount, false}}},
       10,
       0,
       0,
       0,
       0,
       0},
      {"wrong keys of one question count it once",
       {{at(1), Activity{kCount, true}},
        {at(2), Question{kCount, "7", ""}},
        {at(3), Answer{kCount, false, "1"}},
        {at(4), Answer{kCount, false, "1"}},
        {at(5), Answer{kCount, true, "7"}},
        {at(6), Activity{kCount, false}}},
       10,
       5,
       1,
       0,
       1,
       0},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SessionFigures f = CountSession(c.events, at(c.end));
    EXPECT_NEAR(SecondsFromCycles(f.time), c.seconds, 1e-6);
    const ActivityFigures a =
        f.activities.count(kCount) ? f.activities.at(kCount) : ActivityFigures{};
    EXPECT_EQ(a.questions, c.questions);
    EXPECT_EQ(a.first_try, c.first_try);
    EXPECT_EQ(a.after_wrong, c.after_wrong);
    EXPECT_EQ(a.unanswered, c.unanswered);
  }
}

TEST(Report, RefusesWhatItCannotReplayWithItsReason) {
  struct RefusedCase {
    const char* what;
    std::string text;
    const char* reason_mentions;
  };
  std::string other_disk = Recording("20 6\n", 30);
  other_disk.replace(other_disk.find(Base().disk_sha256), 4, "0000");
  const std::vector<RefusedCase> cases = {
      {"no first line", "20 6\n", "not a recording made by bramblejoy"},
      {"another version", Recording("20 6\n", 30, "0.0.9"),
       "another version of bramblejoy (0.0.9)"},
      {"another disk", other_disk, "another disk image"},
      {"a damaged line", Recording("20 6\n21 frobnicate\n", 30), "damaged (line 3: unknown key"},
      {"a session of a year", Recording("20 6\n", 365 * 24 * 3600.0), "longer than the report"},
      {"a key a year on", Recording("20 6\n31536000 6\n", 0), "longer than the report"},
      {"an end before the start", Recording("20 6\n", 0) + "# ended at -5\n", "damaged"},
      {"an end that is no number", Recording("20 6\n", 0) + "# ended at nan\n", "damaged"},
      {"an end of no time at all", Recording("20 6\n", 0) + "# ended at \n", "damaged"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Replayed replayed = ReplayRecording(c.text, Base());
    EXPECT_NE(replayed.reason.find(c.reason_mentions), std::string::npos) << replayed.reason;
    EXPECT_TRUE(replayed.events.empty());
  }
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(Report, ADiaryGivesOneSessionPerRecordingAndListsTheUnreadable) {
  const testing::ScratchFolder scratch("report_diary");
  const fs::path diary = scratch / "diary";
  fs::create_directories(diary / "old");
  Write(diary / "2026-12-21_09-00-00.keys", Recording("20 3\n24.1 3\n28 return\n", 40));
  Write(diary / "2026-12-20_18-30-05.keys", Recording("20 2\n22 a\n25 return\n", 30));
  Write(diary / "notes.txt", "Tuesday\n");
  Write(diary / "2026-12-22_07-00-00.keys", "rubbish\n");
  Write(diary / ".hidden.keys", "not looked at\n");
  std::string problem;
  const std::optional<DiaryReport> report = ReportOnDiary(diary.string(), Base(), problem);
  ASSERT_TRUE(report) << problem;
  EXPECT_EQ(ReportJson(*report),
            "{\n"
            "  \"sessions\": [\n"
            "    {\"file\": \"2026-12-20_18-30-05.keys\", \"start\": \"2026-12-20T18:30:05\", "
            "\"minutes\": 0.17, \"activities\": {\n"
            "      \"Names\": {\"minutes\": 0.17, \"questions\": 0, \"first_try\": 0, "
            "\"after_wrong\": 0, \"unanswered\": 0}\n"
            "    }},\n"
            "    {\"file\": \"2026-12-21_09-00-00.keys\", \"start\": \"2026-12-21T09:00:00\", "
            "\"minutes\": 0.13, \"activities\": {\n"
            "      \"Match\": {\"minutes\": 0.13, \"questions\": 2, \"first_try\": 1, "
            "\"after_wrong\": 0, \"unanswered\": 1, \"level\": 1, \"menu_level\": 1}\n"
            "    }}\n"
            "  ],\n"
            "  \"unreadable\": [\n"
            "    {\"file\": \"2026-12-22_07-00-00.keys\", \"reason\": \"it is not a recording made "
            "by bramblejoy (its first line says so)\"},\n"
            "    {\"file\": \"notes.txt\", \"reason\": \"its name does not end in .keys, as a "
            "diary's recordings do\"}\n"
            "  ]\n"
            "}\n");
  // The name typed shows only when asked for.
  EXPECT_EQ(ReportPage(*report, false).find("<li>A</li>"), std::string::npos);
  EXPECT_NE(ReportPage(*report, true).find("<li>A</li>"), std::string::npos);
}

TEST(Report, AnEmptyDiaryGivesAPageThatSaysSo) {
  const DiaryReport empty;
  EXPECT_NE(ReportPage(empty, false).find("no recording"), std::string::npos);
  EXPECT_EQ(ReportJson(empty), "{\n  \"sessions\": [],\n  \"unreadable\": []\n}\n");
}

int RunBramblejoy(const std::string& arguments) {
  return std::system((std::string(BRAMBLEJOY_BINARY) + " --disk '" + BRAMBLEJOY_TEST_IMAGE + "' " +
                      arguments + " 2>/dev/null")
                         .c_str());
}

TEST(Report, TheCommandWritesTheSameReportTwiceAndNothingIntoTheDiary) {
  const testing::ScratchFolder scratch("report_command");
  const fs::path diary = scratch / "diary";
  fs::create_directories(diary);
  // Recordings of this build's own version, as the window writes them.
  for (const char* name : {"2026-12-21_09-00-00.keys", "2026-12-21_10-00-00.keys"}) {
    Write(diary / name,
          Recording("20 4\n24.1 q\n29.1 w\n55 return\n", 60, support::ProgramVersion()));
  }
  const auto diary_files = [&] {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : fs::directory_iterator(diary)) {
      files.emplace_back(e.path().filename().string(), testing::FileText(e.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
  };
  const auto before = diary_files();
  for (const char* kind : {"", " --json", " --names"}) {
    SCOPED_TRACE(kind);
    const std::string a = scratch / "a.out";
    const std::string b = scratch / "b.out";
    ASSERT_EQ(RunBramblejoy("--report '" + diary.string() + "' --out '" + a + "'" + kind), 0);
    ASSERT_EQ(RunBramblejoy("--report='" + diary.string() + "'" + kind + " > '" + b + "'"), 0);
    EXPECT_EQ(testing::FileText(a), testing::FileText(b));
    EXPECT_FALSE(testing::FileText(a).empty());
  }
  // Into the diary: refused.
  EXPECT_EQ(RunBramblejoy("--report '" + diary.string() + "' --out '" +
                          (diary / "r.html").string() + "'"),
            2 << 8);
  EXPECT_EQ(
      RunBramblejoy("--report '" + diary.string() + "' --out '" + diary.string() + "/../diary/r'"),
      2 << 8);
  EXPECT_EQ(diary_files(), before);
  EXPECT_EQ(RunBramblejoy("--report '" + (scratch / "missing").string() + "'"), 1 << 8);
  // Through a symbolic link planted where the report goes: refused, and
  // the file it points to stays as it was.
  Write(scratch / "notes.txt", "Tuesday\n");
  fs::create_symlink("notes.txt", scratch / "planted.html");
  EXPECT_EQ(RunBramblejoy("--report '" + diary.string() + "' --out '" +
                          (scratch / "planted.html").string() + "'"),
            1 << 8);
  EXPECT_EQ(testing::FileText(scratch / "notes.txt"), "Tuesday\n");
}

// The first paragraph on figures made by hand: the plural forms, the time,
// and each way of choosing what to try next.
TEST(Report, TheFirstParagraphSaysWhatHappenedAndWhatToTryNext) {
  constexpr int kCount = static_cast<int>(ActivityId::kCount);
  constexpr int kLetters = static_cast<int>(ActivityId::kLetters);
  const auto session = [](const char* start, int id, double minutes, int questions, int first_try,
                          int menu_level) {
    SessionReport s{"x.keys", start, {}};
    ActivityFigures& a = s.figures.activities[id];
    a.time = CyclesFromSeconds(minutes * 60);
    a.questions = questions;
    a.first_try = first_try;
    a.unanswered = questions - first_try;
    a.level = 1;
    a.menu_level = menu_level;
    s.figures.time = a.time;
    return s;
  };
  struct SummaryCase {
    const char* what;
    DiaryReport report;
    const char* says;
  };
  DiaryReport hard{{session("2027-01-03T08:00:00", kLetters, 12.4, 4, 1, 1)}, {}};
  hard.sessions[0].figures.missed[kLetters] = {{"w", 2}, {"b", 3}, {"s", 1}, {"q", 1}};
  const std::vector<SummaryCase> cases = {
      {"a lesson that went well, a Level up",
       {{session("2027-01-03T08:00:00", kCount, 1, 12, 11, 1),
         session("2027-01-04T08:00:00", kCount, 2.5, 1, 1, 1)},
        {}},
       "3.5 min of play over 2 days, in 2 sessions. Played most: Count (3.5 min). Went well: "
       "Count, 12 of 13 answers right at the first try. To try next: Count at Level 2."},
      {"one of everything, the hardest three, their lesson again", hard,
       "12 min of play over 1 day, in 1 session. Played most: Letters (12 min). Hardest: b, w "
       "and q. To try next: Letters."},
      {"nothing asked yet: the first lesson not played",
       {{session("2027-01-03T08:00:00", static_cast<int>(ActivityId::kDraw), 0.2, 0, 0, 1)}, {}},
       "< 1 min of play over 1 day, in 1 session. Played most: Draw (< 1 min). To try next: "
       "Match."},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Summary(TotalsOf(c.report), FamilyLocale::Plain()), c.says);
  }
}

std::string Compact(const std::string& json) {
  std::string out;
  for (const char c : json) {
    if (c != ' ' && c != '\n') out += c;
  }
  return out;
}

std::string ReportOutput(const std::string& arguments, int& status) {
  const testing::ScratchFolder scratch("report_run");
  status = std::system((std::string(BRAMBLEJOY_BINARY) + " --disk '" + BRAMBLEJOY_TEST_IMAGE +
                        "' " + arguments + " > '" + (scratch / "out").string() + "' 2>/dev/null")
                           .c_str());
  return testing::FileText(scratch / "out");
}

// Three pupils' diaries in one class folder: the class's JSON holds each
// pupil's sessions exactly as the pupil's own report does, every lesson
// with a level names the menu Level it started from, and the page, which
// needs --out, links to each pupil's page written beside it.
TEST(Report, AClassFolderGivesEachPupilsOwnReport) {
  const testing::ScratchFolder scratch("report_class");
  const fs::path klass = scratch / "class";
  const std::map<std::string, std::vector<std::string>> pupils = {
      {"Anna",
       {"20 6\n24.2 2\n30.4 1\n36.7 3\n43.0 2\n49.3 3\n55 return\n",
        "20 9\n22 9\n24 7\n28.1 2\n33.1 1\n38.1 0\n50 return\n"}},
      {"Ben", {"20 4\n24.1 q\n29.1 w\n55 return\n"}},
      {"Zo\xC3\xAB", {"20 9\n21 3\n24.1 3\n28 return\n", "20 8\n24 1\n26 8\n30 return\n"}},
  };
  for (const auto& [name, sessions] : pupils) {
    fs::create_directories(klass / name);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
      Write(klass / name / ("2026-12-2" + std::to_string(i) + "_09-00-00.keys"),
            Recording(sessions[i], 60, support::ProgramVersion()));
    }
  }
  int status = 0;
  const std::string class_json =
      Compact(ReportOutput("--report '" + klass.string() + "' --json", status));
  ASSERT_EQ(status, 0);
  for (const auto& [name, sessions] : pupils) {
    SCOPED_TRACE(name);
    const std::string own =
        Compact(ReportOutput("--report '" + (klass / name).string() + "' --json", status));
    ASSERT_EQ(status, 0);
    const std::size_t from = own.find("\"sessions\":");
    const std::size_t to = own.find(",\"unreadable\"");
    ASSERT_NE(to, std::string::npos);
    EXPECT_NE(class_json.find("{\"name\":\"" + name + "\"," + own.substr(from, to - from)),
              std::string::npos)
        << class_json;
    EXPECT_EQ(own.find("\"unreadable\":[]"), to + 1) << own;
  }
  // Every lesson with a level has a menu_level of 1 to 3; Anna's
  // Sequence started from Level 3, Zoe's Match from Level 2.
  const std::regex level(R"re("level":(\d+)(,"menu_level":(\d+))?)re");
  int levels = 0;
  for (auto it = std::sregex_iterator(class_json.begin(), class_json.end(), level);
       it != std::sregex_iterator(); ++it, ++levels) {
    ASSERT_TRUE((*it)[2].matched) << it->str();
    EXPECT_GE(std::stoi((*it)[3]), 1);
    EXPECT_LE(std::stoi((*it)[3]), 3);
  }
  EXPECT_EQ(levels, 4);
  EXPECT_NE(class_json.find(R"("Sequence":{"minutes":0.43,"questions":2,"first_try":0,)"
                            R"("after_wrong":1,"unanswered":1,"level":20,"menu_level":3})"),
            std::string::npos);
  EXPECT_NE(class_json.find(R"("level":10,"menu_level":2})"), std::string::npos);

  // The page: refused without --out, else one row and one page per pupil.
  EXPECT_EQ(ReportOutput("--report '" + klass.string() + "'", status), "");
  EXPECT_EQ(status, 2 << 8);
  const fs::path out = scratch / "pages" / "week.html";
  fs::create_directories(out.parent_path());
  ReportOutput("--report '" + klass.string() + "' --out '" + out.string() + "'", status);
  ASSERT_EQ(status, 0);
  const std::string page = testing::FileText(out);
  for (const auto& [file, pupil] :
       {std::pair{"week-Anna.html", "Anna"}, std::pair{"week-Ben.html", "Ben"},
        std::pair{"week-Zo%C3%AB.html", "Zo\xC3\xAB"}}) {
    EXPECT_NE(page.find(std::string("<a href=\"") + file + "\">" + pupil + "</a>"),
              std::string::npos)
        << page;
  }
  EXPECT_EQ(testing::FileText(out.parent_path() / "week-Ben.html"),
            ReportOutput("--report '" + (klass / "Ben").string() + "'", status));
  EXPECT_TRUE(fs::exists(out.parent_path() / "week-Zo\xC3\xAB.html"));
}

// Under a German locale the minutes and the charts' figures take a
// decimal comma and the days their German names; the JSON keeps its point.
TEST(Report, MinutesAndDaysFollowTheFamilysLocale) {
  const locale_t german_locale = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
  if (!german_locale) GTEST_SKIP() << "no de_DE.UTF-8 locale (script/lib/packages.sh makes it)";
  freelocale(german_locale);
  const testing::ScratchFolder scratch("report_locale");
  const fs::path diary = scratch / "diary";
  fs::create_directories(diary);
  Write(diary / "2026-12-21_09-00-00.keys",
        Recording("20 6\n24.2 2\n30.4 1\n36.7 3\n43.0 2\n49.3 3\n55 return\n", 60,
                  support::ProgramVersion()));
  Write(diary / "2027-01-03_09-00-00.keys",
        Recording("20 4\n24.1 q\n29.1 w\n130 return\n", 140, support::ProgramVersion()));
  const std::string german = "env LC_ALL=de_DE.UTF-8 LANGUAGE=de ";
  const std::string command = german + BRAMBLEJOY_BINARY + " --disk '" + BRAMBLEJOY_TEST_IMAGE +
                              "' --report '" + diary.string() + "'";
  ASSERT_EQ(std::system((command + " --out '" + (scratch / "de.html").string() + "'").c_str()), 0);
  ASSERT_EQ(
      std::system((command + " --json --out '" + (scratch / "de.json").string() + "'").c_str()), 0);
  std::string page = testing::FileText(scratch / "de.html");
  const std::string json = testing::FileText(scratch / "de.json");
  // The style sheet and the charts' shapes have figures of their own
  // ("1.4", y="30.5"): only the text a parent reads counts.
  page.erase(page.find("<style>"), page.find("</style>") - page.find("<style>"));
  const std::string text = std::regex_replace(page, std::regex("<[^>]*>"), " ");
  EXPECT_FALSE(std::regex_search(text, std::regex(R"(\d\.\d)"))) << text;
  EXPECT_NE(page.find("1,8 min"), std::string::npos) << page;
  EXPECT_NE(page.find("3. Januar"), std::string::npos);
  EXPECT_NE(page.find("21. Dezember"), std::string::npos);
  EXPECT_NE(json.find("\"minutes\": 0.58"), std::string::npos) << json;
}

// A parent reading Arabic gets the report from the right (the pupil's page
// and the class's alike); a left-to-right language, or a language whose
// code only starts like a right-to-left one's, keeps the page as it was.
TEST(Report, APageInARightToLeftLanguageReadsFromTheRight) {
  const testing::ScratchFolder scratch("report_direction");
  const fs::path diary = scratch / "class" / "Anna";
  fs::create_directories(diary);
  Write(diary / "2026-12-21_09-00-00.keys",
        Recording("20 4\n24.1 q\n29.1 w\n55 return\n", 60, support::ProgramVersion()));
  const struct {
    const char* language;
    const char* root;
  } cases[] = {
      {"ar", "<html lang=\"ar\" dir=\"rtl\">"},
      {"ru", "<html lang=\"ru\">"},
      {"", "<html lang=\"en\">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const std::string language = std::string("env LC_ALL=C.UTF-8 LANGUAGE='") + c.language + "' ";
    const fs::path pupil_page = scratch / "pupil.html";
    const fs::path class_page = scratch / "week.html";
    ASSERT_EQ(
        std::system((language + BRAMBLEJOY_BINARY + " --disk '" + BRAMBLEJOY_TEST_IMAGE +
                     "' --report '" + diary.string() + "' --out '" + pupil_page.string() + "'")
                        .c_str()),
        0);
    ASSERT_EQ(std::system((language + BRAMBLEJOY_BINARY + " --disk '" + BRAMBLEJOY_TEST_IMAGE +
                           "' --report '" + (scratch / "class").string() + "' --out '" +
                           class_page.string() + "'")
                              .c_str()),
              0);
    for (const fs::path& page : {pupil_page, class_page, scratch / "week-Anna.html"}) {
      EXPECT_NE(testing::FileText(page).find(c.root), std::string::npos)
          << page << "\n"
          << testing::FileText(page).substr(0, 200);
    }
  }
  for (const auto& [language, rtl] :
       {std::pair{"ar", true}, std::pair{"ar_EG.UTF-8", true}, std::pair{"fa-IR", true},
        std::pair{"he", true}, std::pair{"arn", false}, std::pair{"ru", false},
        std::pair{"en", false}, std::pair{"", false}}) {
    EXPECT_EQ(support::WrittenRightToLeft(language), rtl) << language;
  }
}

}  // namespace
}  // namespace bj::report
