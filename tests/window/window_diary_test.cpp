// SPDX-License-Identifier: GPL-3.0-or-later
// The window's diary: with --diary every session leaves its recording in
// the folder, named by its start time and ending with the session's end;
// without it a session leaves nothing anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "backends/headless/key_script.h"
#include "host/diary_names.h"
#include "support/every_layer.h"
#include "support/window_fixture.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using testing::ScratchFolder;
using testing::WindowedProgram;
namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class WindowDiaryTest : public testing::WindowFixture {
 protected:
  // A short session: Match, one answer, Return, then the close. With a
  // `recording` (the session's --record), each key is typed once the one
  // before is in it, else 1.5 s after it.
  void PlaySession(const std::vector<std::string>& args, const fs::path& home,
                   const fs::path& recording = {}) {
    PlaySession(args, home, {"3", "1", "2", "Return"}, recording);
  }
  void PlaySession(const std::vector<std::string>& args, const fs::path& home,
                   const std::vector<std::string>& strokes, const fs::path& recording = {}) {
    testing::SpawnOptions options = {{"SDL_AUDIODRIVER=dummy", "HOME=" + home.string()}, home, {}};
    std::vector<std::string> all = {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"};
    all.insert(all.end(), args.begin(), args.end());
    WindowedProgram program(*display_);
    ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, all, options));
    ASSERT_TRUE(program.Shows({&screens_->menu[0], &screens_->menu[1]}, 30s));
    for (std::size_t typed = 1; const std::string& keys : strokes) {
      program.Type(keys);
      if (recording.empty()) {
        std::this_thread::sleep_for(1.5s);
      } else {
        ASSERT_TRUE(testing::Eventually(
            [&] {
              return headless::ParseKeyScript(testing::FileText(recording)).inputs.size() >= typed;
            },
            10s))
            << keys << " never reached the recording";
      }
      ++typed;
    }
    ASSERT_TRUE(program.AskToClose());
    ASSERT_EQ(program.Exit(5s), std::optional<int>(0));
  }
};

TEST_F(WindowDiaryTest, EachSessionLeavesItsRecordingUnderItsStartTime) {
  const ScratchFolder scratch("window_diary");
  const fs::path home = scratch / "home";
  fs::create_directories(home);
  const fs::path diary = home / "diary" / "of play";
  for (int session = 0; session < 2; ++session) {
    const fs::path record = scratch / ("record" + std::to_string(session) + ".keys");
    PlaySession({"--diary", diary.string(), "--record", record.string()}, home, record);
    // The diary's recording is --record's with the session's end after it.
    const std::vector<fs::path> kept = FilesUnder(diary);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(session + 1));
    const std::string newest = testing::FileText(kept.back());
    const std::string recorded = testing::FileText(record);
    ASSERT_TRUE(newest.starts_with(recorded)) << newest;
    const std::string end = newest.substr(recorded.size());
    EXPECT_TRUE(end.starts_with("# ended at ")) << end;
    EXPECT_TRUE(end.ends_with("\n")) << end;
    EXPECT_TRUE(host::DiaryStartOfFile(kept.back().filename().string())) << kept.back().filename();
    const headless::KeyScriptResult script = headless::ParseKeyScript(newest);
    EXPECT_EQ(script.error, "");
    EXPECT_EQ(script.inputs.size(), 4u) << newest;
    std::this_thread::sleep_for(1s);  // a second apart at least, so named apart
  }
  EXPECT_EQ(fs::status(diary).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(WindowDiaryTest, WithoutTheDiaryASessionWritesNothing) {
  const ScratchFolder scratch("window_no_diary");
  const fs::path home = scratch / "home";
  fs::create_directories(home);
  PlaySession({}, home);
  EXPECT_EQ(FilesUnder(scratch.path()), std::vector<fs::path>{home});
}

// What a trace shows of each activity: its seconds, its questions, and
// those whose next key was the answer's first.
struct Shown {
  double seconds = 0;
  int questions = 0;
  int first_try = 0;
};

double Number(const std::string& line, const std::string& field) {
  const std::size_t at = line.find("\"" + field + "\":");
  return at == std::string::npos ? -1 : std::stod(line.substr(at + field.size() + 3));
}

std::string Text(const std::string& line, const std::string& field) {
  const std::size_t at = line.find("\"" + field + "\":\"");
  if (at == std::string::npos) return "";
  const std::size_t from = at + field.size() + 4;
  return line.substr(from, line.find('"', from) - from);
}

void AddTrace(const fs::path& trace, std::map<int, Shown>& shown) {
  std::istringstream lines(testing::FileText(trace));
  double entered = 0;
  std::string waiting;  // the answer of the question asked, until its first key
  int id = -1;
  for (std::string line; std::getline(lines, line);) {
    const double t = Number(line, "t");
    if (line.find("\"ev\":\"activity\"") != std::string::npos) {
      if (line.find("\"enter\":true") != std::string::npos) {
        id = static_cast<int>(Number(line, "id"));
        entered = t;
      } else if (id >= 0) {
        shown[id].seconds += t - entered;
        id = -1;
      }
      waiting.clear();
    } else if (line.find("\"ev\":\"question\"") != std::string::npos) {
      ++shown[id].questions;
      waiting = Text(line, "answer");
    } else if (line.find("\"ev\":\"key\"") != std::string::npos && !waiting.empty()) {
      shown[id].first_try += Number(line, "ch") == waiting[0];
      waiting.clear();
    }
  }
}

// The same from the report's JSON, summed over its sessions.
std::map<std::string, Shown> FromJson(const std::string& json) {
  std::map<std::string, Shown> figures;
  const std::regex activity(
      "\"([A-Za-z]+)\": \\{\"minutes\": ([0-9.]+), \"questions\": ([0-9]+), \"first_try\": "
      "([0-9]+)");
  for (std::sregex_iterator m(json.begin(), json.end(), activity), end; m != end; ++m) {
    Shown& s = figures[(*m)[1]];
    s.seconds += 60 * std::stod((*m)[2]);
    s.questions += std::stoi((*m)[3]);
    s.first_try += std::stoi((*m)[4]);
  }
  return figures;
}

// One session in the window, its diary's report against its trace: the
// answers are right and wrong (only answer keys, so that a trace tells the
// first try), in Match, Letters, Count and Draw, a session each so that no
// test runs for minutes.
struct DiarySession {
  const char* name;
  std::vector<std::string> strokes;
  std::map<int, std::string> activities;  // those the report names
};

void PrintTo(const DiarySession& session, std::ostream* out) {
  *out << session.name;
}

class WindowDiaryReport : public WindowDiaryTest,
                          public ::testing::WithParamInterface<DiarySession> {};

TEST_P(WindowDiaryReport, TheReportGivesWhatTheTraceShows) {
  const DiarySession& session = GetParam();
  const ScratchFolder scratch(std::string("window_diary_report_") + session.name);
  const fs::path home = scratch / "home";
  fs::create_directories(home);
  const fs::path diary = scratch / "diary";
  std::map<int, Shown> traced;
  const fs::path trace = scratch / "session.jsonl";
  PlaySession({"--diary", diary.string(), "--trace", trace.string()}, home, session.strokes);
  AddTrace(trace, traced);
  const fs::path json = scratch / "report.json";
  ASSERT_EQ(std::system((std::string(BRAMBLEJOY_BINARY) + " --disk '" + BRAMBLEJOY_TEST_IMAGE +
                         "' --report '" + diary.string() + "' --json --out '" + json.string() + "'")
                            .c_str()),
            0);
  const std::map<std::string, Shown> reported = FromJson(testing::FileText(json));
  // The activities the window's trace entered: a key typed while a tune
  // plays is taken by the tune, so a Return (and what follows it) may not
  // leave the lesson it was meant to. The first one is always entered.
  std::map<int, std::string> entered;
  for (const auto& [id, name] : session.activities) {
    if (traced.count(id)) entered[id] = name;
  }
  ASSERT_TRUE(entered.count(session.activities.begin()->first)) << "the first was not entered";
  ASSERT_EQ(reported.size(), entered.size()) << testing::FileText(json);
  for (const auto& [id, name] : entered) {
    SCOPED_TRACE(name);
    ASSERT_EQ(reported.count(name), 1u) << testing::FileText(json);
    EXPECT_EQ(reported.at(name).questions, traced[id].questions);
    EXPECT_EQ(reported.at(name).first_try, traced[id].first_try);
    EXPECT_NEAR(reported.at(name).seconds, traced[id].seconds, 1.0);
  }
  // Match asked its first question in each of its sessions. (How many more
  // depends on which answers it drew, and so on the machine time at which
  // each typed key came.)
  if (session.activities.count(2)) {
    EXPECT_GE(traced[2].questions, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, WindowDiaryReport,
    ::testing::Values(DiarySession{"Match", {"3", "1", "2", "3", "1", "Return"}, {{2, "Match"}}},
                      DiarySession{
                          "LettersAndCount",
                          {"4", "a", "e", "i", "o", "Return", "6", "1", "2", "3", "Return"},
                          {{3, "Letters"}, {5, "Count"}}},
                      DiarySession{"DrawAndMatch",
                                   {"1", "Right", "Down", "Return", "3", "2", "2", "1", "Return"},
                                   {{0, "Draw"}, {2, "Match"}}}),
    [](const ::testing::TestParamInfo<DiarySession>& info) { return info.param.name; });

}  // namespace
}  // namespace bj
