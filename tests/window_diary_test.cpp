// SPDX-License-Identifier: GPL-3.0-or-later
// The window's diary: with --diary every session leaves its recording in
// the folder, named by its start time and ending with the session's end;
// without it a session leaves nothing anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "backends/headless/key_script.h"
#include "host/diary_names.h"
#include "support/window_fixture.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using testing::ScratchFolder;
using testing::WindowedProgram;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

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
  // A short session: Match, one answer, Return, then the close.
  void PlaySession(const std::vector<std::string>& args, const fs::path& home) {
    testing::SpawnOptions options = {{"SDL_AUDIODRIVER=dummy", "HOME=" + home.string()}, home, {}};
    std::vector<std::string> all = {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"};
    all.insert(all.end(), args.begin(), args.end());
    WindowedProgram program(*display_);
    ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, all, options));
    ASSERT_TRUE(program.Shows({&screens_->menu[0], &screens_->menu[1]}, 30s));
    for (const char* keys : {"3", "1", "2", "Return"}) {
      program.Type(keys);
      std::this_thread::sleep_for(1.5s);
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
    PlaySession({"--diary", diary.string(), "--record", (scratch / "record.keys").string()}, home);
    // The diary's recording is --record's with the session's end after it.
    const std::vector<fs::path> kept = FilesUnder(diary);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(session + 1));
    const std::string newest = Slurp(kept.back());
    const std::string recorded = Slurp(scratch / "record.keys");
    ASSERT_TRUE(newest.starts_with(recorded)) << newest;
    const std::string end = newest.substr(recorded.size());
    EXPECT_TRUE(end.starts_with("# ended at ")) << end;
    EXPECT_TRUE(end.ends_with("\n")) << end;
    EXPECT_TRUE(platform::DiaryStartOfFile(kept.back().filename().string()))
        << kept.back().filename();
    const platform::KeyScriptResult script = platform::ParseKeyScript(newest);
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

}  // namespace
}  // namespace bj
