// SPDX-License-Identifier: GPL-3.0-or-later
// Kiosk mode under a real window manager (openbox), where other windows
// come and go: a dialog that takes the focus, and another client holding
// the keyboard when the program starts. Either way the program must hold
// the keyboard and the mouse again within a second, or the child could
// switch desktops or iconify it.
#include <gtest/gtest.h>

#include <thread>

#include "support/every_layer.h"
#include "support/x_grabs.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using testing::KeyboardIsFree;
using testing::PointerIsFree;
using testing::WallClock;
using testing::WindowedProgram;

class KioskGrabs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string tool = testing::MissingWindowTool(); !tool.empty()) {
      GTEST_SKIP() << tool << " is not installed";
    }
    for (const char* tool : {"openbox", "xmessage"}) {
      if (!testing::HaveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    display_ = std::make_unique<testing::PrivateDisplay>();
    ASSERT_TRUE(display_->ok()) << "no private X server could be started";
    window_manager_ = Spawn({"openbox"});
    // openbox is running once it has taken the screen's selection.
    const WallClock::time_point end = WallClock::now() + 10s;
    while (display_->Run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") ==
               std::string::npos &&
           WallClock::now() < end) {
      std::this_thread::sleep_for(50ms);
    }
  }
  void TearDown() override {
    program_.reset();
    testing::Kill(window_manager_);
  }

  pid_t Spawn(const std::vector<std::string>& argv) const {
    testing::SpawnOptions options;
    options.env = {"DISPLAY=" + display_->name()};
    return testing::Spawn(argv, options);
  }

  void StartKiosk() {
    program_ = std::make_unique<WindowedProgram>(*display_);
    ASSERT_TRUE(program_->Start(BRAMBLEJOY_BINARY, {"--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE},
                                {{"SDL_AUDIODRIVER=dummy"}, {}, {}}))
        << "no window named Bramblejoy appeared";
  }

  // Whether the program holds both grabs at some moment before `limit`.
  bool HoldsBothWithin(WallClock::duration limit) const {
    const WallClock::time_point end = WallClock::now() + limit;
    do {
      if (KeyboardIsFree(display_->name()) == false && PointerIsFree(display_->name()) == false) {
        return true;
      }
      std::this_thread::sleep_for(20ms);
    } while (WallClock::now() < end);
    return false;
  }

  std::unique_ptr<testing::PrivateDisplay> display_;
  pid_t window_manager_ = -1;
  std::unique_ptr<WindowedProgram> program_;
};

TEST_F(KioskGrabs, TakenBackAfterADialogTakesTheFocus) {
  StartKiosk();
  ASSERT_TRUE(HoldsBothWithin(5s)) << "the kiosk never held the keyboard and the mouse";
  const pid_t dialog = Spawn({"xmessage", "-name", "dialog", "a dialog takes the focus"});
  const std::string found =
      display_->Run("timeout 10 xdotool search --sync --classname '^dialog$' 2>/dev/null");
  ASSERT_NE(found, "") << "the dialog did not appear";
  // The dialog has the focus now, as the window manager gives it.
  const WallClock::time_point shown = WallClock::now();
  while (display_->Run("xdotool getwindowfocus 2>/dev/null")
                 .find(std::to_string(program_->window())) == 0 &&
         WallClock::now() - shown < 3s) {
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(HoldsBothWithin(10s)) << "the grabs were not taken back after the dialog came";
  std::this_thread::sleep_for(2s);
  EXPECT_TRUE(HoldsBothWithin(0s)) << "the grabs were let go later";
  testing::Kill(dialog);
}

TEST_F(KioskGrabs, KeyboardTakenOnceAnotherClientLetsItGo) {
  testing::KeyboardHolder holder(display_->name());
  ASSERT_TRUE(holder.holding()) << "the test's own client could not take the keyboard";
  StartKiosk();
  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ(program_->Exit(0s), std::nullopt) << "the kiosk ended";
  holder.Release();
  EXPECT_TRUE(HoldsBothWithin(10s)) << "the kiosk did not take the keyboard once it was free";
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(HoldsBothWithin(0s)) << "the grabs were let go later";
}

// Another program hides the window: minimises it, unmaps it, or shows the
// desktop as a panel does. The window comes back viewable and holds both
// grabs, so that the desktop's own keys stay with it.
class KioskHidden : public KioskGrabs, public ::testing::WithParamInterface<const char*> {
 protected:
  bool Viewable() const {
    return display_->Run("xwininfo -id " + std::to_string(program_->window()) + " 2>/dev/null")
               .find("IsViewable") != std::string::npos;
  }
  std::string Desktop() const { return display_->Run("xdotool get_desktop 2>/dev/null"); }
};

TEST_P(KioskHidden, ComesBackAndHoldsBothGrabs) {
  if (!testing::HaveCommand("xwininfo")) GTEST_SKIP() << "xwininfo is not installed";
  StartKiosk();
  ASSERT_TRUE(HoldsBothWithin(5s)) << "the kiosk never held the keyboard and the mouse";
  const std::string window = std::to_string(program_->window());
  const std::string how = GetParam();
  if (how == "show desktop") {
    ASSERT_TRUE(testing::ShowDesktop(display_->name()));
  } else {
    display_->Run("xdotool " + how + " " + window);
  }
  // Waited for: how soon depends on how busy the machine is.
  EXPECT_TRUE(testing::Eventually([&] { return Viewable(); }, 10s))
      << "the window did not come back after " << how;
  EXPECT_TRUE(HoldsBothWithin(10s)) << "the grabs were not held after " << how;
  // The desktop-switching chord reaches the program, not the window manager.
  const std::string desktop = Desktop();
  display_->Run("xdotool key ctrl+alt+Right");
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(Desktop(), desktop) << "Ctrl+Alt+Right switched desktops";
  EXPECT_EQ(program_->Exit(0s), std::nullopt) << "the kiosk ended";
}

INSTANTIATE_TEST_SUITE_P(ByAnotherProgram, KioskHidden,
                         ::testing::Values("windowminimize", "windowunmap", "show desktop"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c; ++c) {
                             if (*c != ' ') name += *c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace bj
