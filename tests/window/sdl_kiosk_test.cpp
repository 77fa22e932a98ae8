// SPDX-License-Identifier: GPL-3.0-or-later
// The program in kiosk mode on a private X server, as a child meets it:
// it covers the whole screen, holds the keyboard so that no other program
// can take it, answers the keys as always, ignores F11 and the window
// manager's close, and ends only when Ctrl+Alt+Q is held for three
// seconds with nothing else pressed. Also the installed program in a
// plain window, which finds its installed disk image by itself.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "support/every_layer.h"
#include "support/install_tree.h"
#include "support/window_fixture.h"
#include "support/x_grabs.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using support::IndexedImage;
using testing::KeyboardIsFree;
using testing::PrivateDisplay;
using testing::WallClock;
using testing::WindowedProgram;

const std::vector<std::string> kQuietSound = {"SDL_AUDIODRIVER=dummy"};

// The window's size, from xdotool.
std::string Geometry(const PrivateDisplay& display, unsigned long window) {
  const std::string out =
      display.Run("xdotool getwindowgeometry --shell " + std::to_string(window));
  std::istringstream in(out);
  std::string width;
  std::string height;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("WIDTH=")) width = line.substr(6);
    if (line.starts_with("HEIGHT=")) height = line.substr(7);
  }
  return width + "x" + height;
}

class KioskTest : public testing::WindowFixture {
 protected:
  bool ShowsMenu(const WindowedProgram& program, WallClock::duration limit) const {
    return program.Shows({&screens_->menu[0], &screens_->menu[1]}, limit);
  }

  // Keys through the X server's test extension, as a real keyboard
  // sends them (a grab sees them; events sent to the window would not).
  void Keys(const std::string& xdotool_command) const {
    display_->Run("xdotool " + xdotool_command);
  }
};

TEST_F(KioskTest, HoldsTheScreenAndKeyboardUntilTheChordIsHeld) {
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, {"--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE},
                            {kQuietSound, {}, {}}))
      << "no window named Bramblejoy appeared";
  ASSERT_TRUE(ShowsMenu(program, 30s)) << "the menu did not appear";
  EXPECT_EQ(Geometry(*display_, program.window()), "1024x768") << "it does not cover the screen";
  EXPECT_EQ(KeyboardIsFree(display_->name()), std::optional<bool>(false))
      << "another program could take the keyboard";

  // The activities' keys as always; the window's own keys do nothing.
  Keys("key 1");
  EXPECT_TRUE(program.Shows({&screens_->draw}, 5s)) << "\"1\" did not open Draw";
  Keys("key Return");
  EXPECT_TRUE(ShowsMenu(program, 5s)) << "Return did not bring the menu back";
  Keys("key F11");
  Keys("key alt+Return");
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(Geometry(*display_, program.window()), "1024x768")
      << "F11 or Alt+Enter left full screen";

  // Ways out that must not work.
  ASSERT_TRUE(program.AskToClose());
  EXPECT_FALSE(program.Exit(1500ms)) << "the window manager's close ended it";
  struct Attempt {
    std::string what;
    std::vector<std::string> keys;  // xdotool commands, with pauses ("sleep S") between
  };
  const std::vector<Attempt> attempts = {
      {"the chord let go after a second and a half",
       {"keydown ctrl+alt+q", "sleep 1.5", "keyup ctrl+alt+q", "sleep 2.5"}},
      {"another key pressed while the chord is held",
       {"keydown ctrl+alt+q", "sleep 1", "key a", "sleep 3", "keyup ctrl+alt+q"}},
      {"Ctrl+Q and Alt+Q without the third key",
       {"keydown ctrl+q", "sleep 3.5", "keyup ctrl+q", "keydown alt+q", "sleep 3.5",
        "keyup alt+q"}},
  };
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.what);
    for (const std::string& k : a.keys) Keys(k);
    EXPECT_FALSE(program.Exit(500ms)) << "it quit";
  }
  EXPECT_TRUE(ShowsMenu(program, 10s)) << "the program did not carry on";

  // The parent's way out.
  Keys("keydown ctrl+alt+q");
  EXPECT_FALSE(program.Exit(2500ms)) << "it quit before three seconds";
  EXPECT_EQ(program.Exit(5s), std::optional<int>(0)) << "holding the chord did not end it";
  Keys("keyup ctrl+alt+q");
}

TEST_F(KioskTest, PlainWindowLeavesTheKeyboardFree) {
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"},
                            {kQuietSound, {}, {}}));
  // Twice 320 x 240, and the adults' strip under it.
  EXPECT_EQ(Geometry(*display_, program.window()),
            "640x" + std::to_string(2 * (240 + testing::kStripRows)));
  EXPECT_EQ(KeyboardIsFree(display_->name()), std::optional<bool>(true));
  ASSERT_TRUE(program.AskToClose());
  EXPECT_EQ(program.Exit(3s), std::optional<int>(0)) << "closing the window did not end it";
}

TEST_F(KioskTest, InstalledProgramFindsItsImageInAWindow) {
  const testing::InstalledTree tree;
  ASSERT_TRUE(tree.ok()) << tree.log();
  WindowedProgram program(*display_);
  // No --disk, and a working folder without an image.
  ASSERT_TRUE(program.Start(tree.Program().string(), {"--scale", "2"},
                            {kQuietSound, tree.prefix().parent_path(), {}}));
  EXPECT_TRUE(ShowsMenu(program, 30s)) << "the installed program did not reach its menu";
  ASSERT_TRUE(program.AskToClose());
  EXPECT_EQ(program.Exit(3s), std::optional<int>(0));
}

}  // namespace
}  // namespace bj
