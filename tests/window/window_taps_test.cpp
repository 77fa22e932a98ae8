// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the window's picture: a click maps through the picture's
// rectangle to the key of the area there, and in a real window on a
// private X server a click on the menu's "3 Match" line opens Match as
// "3" does in the headless runner.
#include <gtest/gtest.h>

#include "backends/sdl/window_taps.h"
#include "support/every_layer.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;

TEST(WindowTaps, AClickMapsThroughThePictureToItsArea) {
  host::TapTargets targets;
  targets.OnEvent(event::TapArea{64, 64, 192, 16, '3', 4});
  const SDL_Rect frame{0, 0, 320, 240};     // the 200 lines fill 240
  const SDL_Rect boxed{100, 20, 640, 480};  // a letterboxed window's picture
  const struct Case {
    SDL_Rect picture;
    int x, y;
    std::optional<platform::Key> key;
  } cases[] = {
      {frame, 64, 77, platform::Key{'3', 4}},   // line 64 of 200 is line 76.8 of 240
      {frame, 64, 76, std::nullopt},            // line 63
      {frame, 255, 95, platform::Key{'3', 4}},  // its last column and line
      {frame, 256, 90, std::nullopt},
      {boxed, 100 + 2 * 120, 20 + 168, platform::Key{'3', 4}},
      {boxed, 99, 20 + 168, std::nullopt},  // in the bar beside the picture
      {SDL_Rect{0, 0, 0, 0}, 10, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sdl::ClickedKey(targets, c.picture, c.x, c.y), c.key) << c.x << "," << c.y;
  }
}

TEST(WindowTaps, AClickOnTheMenusMatchLineOpensMatch) {
  if (const std::string tool = testing::MissingWindowTool(); !tool.empty()) {
    GTEST_SKIP() << tool << " is not installed";
  }
  const auto menu = testing::HeadlessScreens(BRAMBLEJOY_BINARY, BRAMBLEJOY_TEST_IMAGE, "", {20});
  const auto match =
      testing::HeadlessScreens(BRAMBLEJOY_BINARY, BRAMBLEJOY_TEST_IMAGE, "20 3\n", {23});
  ASSERT_TRUE(menu && match) << "the headless backend made no screenshots";
  testing::PrivateDisplay display;
  ASSERT_TRUE(display.ok()) << "no X server could be started";
  testing::WindowedProgram program(display);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY, {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"},
                            {{"SDL_AUDIODRIVER=dummy"}, {}, {}}))
      << "no window named Bramblejoy appeared";
  double best = 1;
  ASSERT_TRUE(program.Shows({&(*menu)[0]}, 30s, &best))
      << "the menu did not appear (" << 100 * best << "% of the pixels differ)";
  // The middle of "3 Match" (picture pixel 120, 68) in the 640 x 480 window.
  program.Click(2 * 120, 68 * 480 / 200);
  EXPECT_TRUE(program.Shows({&(*match)[0]}, 5s, &best))
      << "the click did not open Match (" << 100 * best << "% of the pixels differ)";
  // Beside every area: nothing happens.
  program.Type("Return");
  ASSERT_TRUE(program.Shows({&(*menu)[0]}, 5s, &best)) << "Return did not bring the menu back";
  program.Click(600, 20);
  EXPECT_FALSE(program.Shows({&(*match)[0]}, 2s, &best))
      << "a click beside the lines did something";
  ASSERT_TRUE(program.AskToClose());
  EXPECT_EQ(program.Exit(3s), std::optional<int>(0));
}

}  // namespace
}  // namespace bj
