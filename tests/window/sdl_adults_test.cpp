// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows and does for adults, on a private X server: the
// strip under the picture follows the program's sound switch while the
// picture stays the program's; the kiosk's hint is there at its start and
// whenever Ctrl is held, with its bar filling while the chord is held; a
// second kiosk leaves the first in charge; a session's time ends in the
// break card, after which keys reach the program no more.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "support/png_file.h"
#include "support/window_fixture.h"
#include "support/x_session.h"

namespace bj {
namespace {

using namespace std::chrono_literals;
using testing::Picture;
using testing::WallClock;
using testing::WindowedProgram;

const std::vector<std::string> kQuietSound = {"SDL_AUDIODRIVER=dummy"};

// The strip's pixels: the rows under the 4:3 frame.
std::string StripPixels(const Picture& window) {
  const int rows = 240 + testing::kStripRows;
  const int scale = std::min(window.width / 320, window.height / rows);
  if (scale < 1) return {};
  const int left = (window.width - 320 * scale) / 2;
  const int top = (window.height - rows * scale) / 2 + 240 * scale;
  std::string out;
  for (int y = top; y < top + testing::kStripRows * scale; ++y) {
    out += window.rgb.substr(3 * (static_cast<std::size_t>(y) * window.width + left),
                             3 * 320 * static_cast<std::size_t>(scale));
  }
  return out;
}

// How many of the strip's pixels are the bar's colour.
int BarPixels(const std::string& strip) {
  int count = 0;
  for (std::size_t i = 0; i + 2 < strip.size(); i += 3) {
    count += strip[i] == 0x2F && strip[i + 1] == 0x5F && static_cast<uint8_t>(strip[i + 2]) == 0x8F;
  }
  return count;
}

// Waits until the strip differs from `than` (or equals it, `same`).
bool StripBecomes(const WindowedProgram& program, const std::string& than, bool same,
                  WallClock::duration limit) {
  const auto end = WallClock::now() + limit;
  while (WallClock::now() < end) {
    if ((StripPixels(program.Capture()) == than) == same) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

class AdultsTest : public testing::WindowFixture {
 protected:
  bool ShowsMenu(const WindowedProgram& program, WallClock::duration limit) const {
    return program.Shows({&screens_->menu[0], &screens_->menu[1]}, limit);
  }
  void Keys(const std::string& xdotool_command) const {
    display_->Run("xdotool " + xdotool_command);
  }
};

TEST_F(AdultsTest, TheStripFollowsTheSoundSwitchAndThePictureStaysTheProgramsOwn) {
  const testing::ScratchFolder scratch("adults_strip");
  const std::string shot = (scratch / "last.png").string();
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY,
                            {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2", "--shot", shot},
                            {kQuietSound, {}, {}}));
  ASSERT_TRUE(ShowsMenu(program, 30s));
  const std::string before = StripPixels(program.Capture());
  ASSERT_FALSE(before.empty());
  program.Type("s");
  EXPECT_TRUE(StripBecomes(program, before, false, 3s)) << "\"Sound off\" did not appear";
  EXPECT_TRUE(ShowsMenu(program, 1s)) << "the picture is no longer the program's";
  program.Type("s");
  EXPECT_TRUE(StripBecomes(program, before, true, 3s)) << "the strip did not come back";
  ASSERT_TRUE(program.AskToClose());
  ASSERT_EQ(program.Exit(5s), std::optional<int>(0));
  const platform::PngResult png = platform::ReadPalettePng(shot);
  ASSERT_TRUE(png.image) << png.error;
  EXPECT_EQ(png.image->width, 320);
  EXPECT_EQ(png.image->height, 200);
  EXPECT_TRUE(png.image->pixels == screens_->menu[0].pixels ||
              png.image->pixels == screens_->menu[1].pixels)
      << "--shot is not the headless runner's menu";
}

TEST_F(AdultsTest, TheKioskTellsHowToQuitAndFillsItsBarWhileTheChordIsHeld) {
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start(
      BRAMBLEJOY_BINARY, {"--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE, "--quit-hold-seconds", "4"},
      {kQuietSound, {}, {}}));
  const auto started = WallClock::now();
  std::this_thread::sleep_until(started + 2s);
  const std::string hint = StripPixels(program.Capture());
  ASSERT_FALSE(hint.empty());
  EXPECT_EQ(BarPixels(hint), 0);
  // After ten seconds the hint gives way to the Level.
  ASSERT_TRUE(StripBecomes(program, hint, false, 30s)) << "the hint stayed";
  const std::string level = StripPixels(program.Capture());
  Keys("keydown ctrl");
  EXPECT_TRUE(StripBecomes(program, hint, true, 2s)) << "holding Ctrl did not show the hint";
  Keys("keydown alt keydown q");
  // The bar shows and grows; the chord is let go long before four seconds.
  int half = 0;
  const auto bar = [&] { return BarPixels(StripPixels(program.Capture())); };
  EXPECT_TRUE(testing::Eventually([&] { return (half = bar()) > 0; }, 3s))
      << "no bar while the chord is held";
  EXPECT_TRUE(testing::Eventually([&] { return bar() > half; }, 3s)) << "the bar did not grow";
  Keys("keyup q keyup alt");
  EXPECT_TRUE(testing::Eventually([&] { return bar() == 0; }, 3s)) << "letting go left the bar";
  EXPECT_FALSE(program.Exit(100ms)) << "a hold shorter than the chosen four seconds quit";
  Keys("keyup ctrl");
  EXPECT_TRUE(StripBecomes(program, level, true, 2s)) << "the hint stayed after Ctrl was let go";
}

TEST_F(AdultsTest, ASecondKioskLeavesTheFirstInCharge) {
  const testing::ScratchFolder scratch("second_kiosk");
  WindowedProgram first(*display_);
  ASSERT_TRUE(first.Start(BRAMBLEJOY_BINARY, {"--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE},
                          {kQuietSound, {}, {}}));
  std::vector<std::string> env = kQuietSound;
  env.push_back("DISPLAY=" + display_->name());
  const pid_t second =
      testing::Spawn({BRAMBLEJOY_BINARY, "--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE},
                     {env, {}, scratch / "second.txt"});
  EXPECT_EQ(testing::WaitForExit(second, 2s), std::optional<int>(0));
  const std::string said = testing::FileText(scratch / "second.txt");
  EXPECT_NE(said.find("a kiosk is running already"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "not one line: " << said;
  EXPECT_FALSE(first.Exit(500ms)) << "the first kiosk ended";
  EXPECT_TRUE(ShowsMenu(first, 30s));
}

TEST_F(AdultsTest, TheSessionEndsInABreakCardThatNoKeyGetsPast) {
  const testing::ScratchFolder scratch("session_card");
  const std::string trace = (scratch / "t.jsonl").string();
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY,
                            {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2", "--session-minutes",
                             "0.2", "--trace", trace},
                            {kQuietSound, {}, {}}));
  ASSERT_TRUE(ShowsMenu(program, 30s));
  const std::string strip = StripPixels(program.Capture());
  program.Type("3");
  // Only the machine's time in an activity counts; the strip's "1 min
  // left" changes once the twelve seconds are out, and not before.
  ASSERT_TRUE(StripBecomes(program, strip, false, 60s)) << "the minutes left did not count down";
  program.Type("Return");
  // Back at the menu as the session's time is out: the card covers it.
  const auto menus = [&] {
    const std::string events = testing::FileText(trace);
    std::size_t n = 0;
    for (std::size_t at = events.find("\"ev\":\"menu\""); at != std::string::npos;
         at = events.find("\"ev\":\"menu\"", at + 1)) {
      ++n;
    }
    return n;
  };
  ASSERT_TRUE(testing::Eventually([&] { return menus() >= 2; }, 10s)) << "Return left nothing";
  double best = 1;
  EXPECT_FALSE(program.Shows({&screens_->menu[0], &screens_->menu[1]}, 1s, &best))
      << "the card does not cover the picture";
  // A key reaches the program, if at all, before the close asked after it.
  program.Type("1");
  ASSERT_TRUE(program.AskToClose());
  ASSERT_EQ(program.Exit(5s), std::optional<int>(0));
  const std::string events = testing::FileText(trace);
  const std::size_t back = events.rfind("\"ev\":\"menu\"");
  ASSERT_NE(back, std::string::npos);
  EXPECT_EQ(events.find("\"ev\":\"key\"", back), std::string::npos)
      << "a key typed on the card reached the program";
  EXPECT_EQ(events.find("\"ev\":\"activity\",\"id\":0", back), std::string::npos);
}

}  // namespace
}  // namespace bj
