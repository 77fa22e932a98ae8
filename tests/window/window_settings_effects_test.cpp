// SPDX-License-Identifier: GPL-3.0-or-later
// Settings from the user's file alone, seen by what the window does with
// them.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/every_layer.h"
#include "support/window_fixture.h"
#include "support/x_session.h"

namespace bj::platform {
namespace {

using testing::ScratchFolder;

// What the window does with settings from the user's file alone, where it
// shows cheaply: the disk and the first activity (the picture), the scale
// and the strip (the window's size), the diary (a recording in the folder
// named for this account).
class WindowSettingsEffects : public testing::WindowFixture {};

TEST_F(WindowSettingsEffects, TheUsersFileSettingsTakeEffectInTheWindow) {
  namespace fs = std::filesystem;
  using namespace std::chrono_literals;
  const ScratchFolder scratch("window_settings_effects");
  fs::create_directories(scratch / "user/bramblejoy");
  fs::create_directories(scratch / "system");
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  std::ofstream(scratch / "user/bramblejoy/bramblejoy.conf")
      << "disk = " << BRAMBLEJOY_TEST_IMAGE << "\nscale = 2\nstatus = off\nstart-activity = 1\n"
      << "diary = " << (scratch / "diary-%u").string() << "\n";
  testing::WindowedProgram program(*display_);
  const testing::SpawnOptions spawn = {
      {"SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + (scratch / "user").string(),
       "XDG_CONFIG_DIRS=" + (scratch / "system").string()},
      scratch.path(),
      scratch / "stderr.txt"};
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, {}, spawn));
  EXPECT_TRUE(program.Shows({&screens_->draw}, 30s)) << "start-activity = 1 did not open Draw";
  const testing::Picture window = program.Capture();
  EXPECT_EQ(window.width, 2 * 320) << "scale = 2";
  EXPECT_EQ(window.height, 2 * 240) << "status = off still leaves the strip's rows";
  ASSERT_TRUE(program.AskToClose());
  ASSERT_EQ(program.Exit(5s), std::optional<int>(0)) << testing::FileText(scratch / "stderr.txt");
  const fs::path diary = scratch / (std::string("diary-") + account->pw_name);
  ASSERT_TRUE(fs::is_directory(diary)) << "diary = DIR/%u made no folder";
  EXPECT_EQ(std::distance(fs::directory_iterator(diary), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace bj::platform
