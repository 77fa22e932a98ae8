// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program in a real window, on a private X server: it shows its
// menu, takes keys typed into the window, and ends cleanly when the window
// is closed or the process is told to stop.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>

#include "support/every_layer.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using support::IndexedImage;
using testing::PrivateDisplay;
using testing::WindowedProgram;

const testing::SpawnOptions kQuietSound = {{"SDL_AUDIODRIVER=dummy"}, {}, {}};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string tool = testing::MissingWindowTool(); !tool.empty()) {
      GTEST_SKIP() << tool << " is not installed";
    }
    display_ = std::make_unique<PrivateDisplay>();
    ASSERT_TRUE(display_->ok()) << "no X server could be started";
  }

  bool Start(WindowedProgram& program) const {
    return program.Start(BRAMBLEJOY_BINARY, {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"},
                         kQuietSound);
  }

  std::unique_ptr<PrivateDisplay> display_;
};

TEST_F(WindowTest, ShowsTheMenuOpensDrawAndComesBack) {
  const std::optional<testing::MenuAndDraw> screens =
      testing::MenuAndDrawScreens(BRAMBLEJOY_BINARY, BRAMBLEJOY_TEST_IMAGE);
  ASSERT_TRUE(screens) << "the headless backend made no screenshots";
  WindowedProgram program(*display_);
  ASSERT_TRUE(Start(program)) << "no window named Bramblejoy appeared";
  const std::vector<const IndexedImage*> menu = {&screens->menu[0], &screens->menu[1]};

  // The title takes its own time, and a loaded machine may take longer.
  double best = 1;
  ASSERT_TRUE(program.Shows(menu, 30s, &best))
      << "the menu did not appear (" << 100 * best << "% of the pixels differ)";
  program.Type("1");
  ASSERT_TRUE(program.Shows({&screens->draw}, 5s, &best))
      << "\"1\" did not open Draw (" << 100 * best << "% of the pixels differ)";
  program.Type("Return");
  ASSERT_TRUE(program.Shows(menu, 5s, &best))
      << "Return did not bring the menu back (" << 100 * best << "% of the pixels differ)";

  ASSERT_TRUE(program.AskToClose());
  EXPECT_EQ(program.Exit(3s), std::optional<int>(0)) << "closing the window did not end it cleanly";
}

TEST_F(WindowTest, EndsCleanlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    WindowedProgram program(*display_);
    ASSERT_TRUE(Start(program)) << "no window named Bramblejoy appeared";
    kill(program.pid(), signal);
    ASSERT_EQ(program.Exit(3s), std::optional<int>(0));
  }
}

}  // namespace
}  // namespace bj
