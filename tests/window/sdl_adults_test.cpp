// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows and does for adults, on a private X server: the
// strip under the picture follows the program's sound switch while the
// picture stays the program's; the kiosk's hint is there at its start and
// whenever Ctrl is held, with its bar filling while the chord is held; a
// second kiosk leaves the first in charge; a session's time ends in the
// break card (its picture, and the grown-up's line whole at every scale),
// after which keys reach the program no more, and it comes even in Draw,
// which never stops by itself; the strip's words keep their accents, and
// under a language read right to left run from the right.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

#include "host/break_picture.h"
#include "platform/palette.h"
#include "support/every_layer.h"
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
  const support::PngResult png = support::ReadPalettePng(shot);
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

// The window's frame (the picture's 4:3 area) with the strip under it.
struct Frame {
  int left = 0, top = 0, scale = 0;
};
Frame FrameOf(const Picture& window) {
  const int rows = 240 + testing::kStripRows;
  const int scale = std::min(window.width / 320, window.height / rows);
  return {(window.width - 320 * scale) / 2, (window.height - rows * scale) / 2, scale};
}

// What the break card shows: how much of the picture is the card's own
// (sampled at the screen's pixels), how much of it is in the program's
// light colours, and the grown-up's line in the dark band at its foot.
struct CardLook {
  double mismatch = 1;
  double light = 0;
  int writing = 0;           // lit pixels in the band
  bool writing_cut = false;  // lit pixels on the band's outermost columns
};

CardLook LookAtCard(const Picture& window, const support::IndexedImage& card) {
  CardLook look;
  const Frame frame = FrameOf(window);
  if (frame.scale < 1) return look;
  const auto at = [&](int x, int y) {
    return &window.rgb[3 * (static_cast<std::size_t>(y) * window.width + x)];
  };
  const auto lit = [&](int x, int y) {
    const char* rgb = at(x, y);
    return rgb[0] != 0 || rgb[1] != 0 || rgb[2] != 0;
  };
  // The picture above the band, at the middle of each screen pixel.
  const int picture_rows = 200 - host::kBreakTextRows;
  int wrong = 0;
  for (int y = 0; y < picture_rows; ++y) {
    const int wy = frame.top + static_cast<int>((y + 0.5) * 240 * frame.scale / 200);
    for (int x = 0; x < 320; ++x) {
      const char* rgb = at(frame.left + x * frame.scale + frame.scale / 2, wy);
      const platform::Rgb& want =
          platform::kPalette[card.pixels[static_cast<std::size_t>(y * 320 + x)]];
      wrong += static_cast<uint8_t>(rgb[0]) != want.r || static_cast<uint8_t>(rgb[1]) != want.g ||
               static_cast<uint8_t>(rgb[2]) != want.b;
    }
  }
  look.mismatch = wrong / (320.0 * picture_rows);
  int light = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) light += card.pixels[static_cast<std::size_t>(y * 320 + x)] != 0;
  }
  look.light = light / 64000.0;
  const int width = 320 * frame.scale;
  const int band_top = frame.top + (200 - host::kBreakTextRows) * 240 * frame.scale / 200;
  for (int y = band_top; y < frame.top + 240 * frame.scale; ++y) {
    for (int x = frame.left; x < frame.left + width; ++x) look.writing += lit(x, y);
    look.writing_cut = look.writing_cut || lit(frame.left, y) || lit(frame.left + width - 1, y);
  }
  return look;
}

support::IndexedImage BreakCardImage() {
  platform::IndexedScreen screen;
  platform::DecodeScreen(host::BreakPicture().data(), screen);
  return {320, 200, std::vector<uint8_t>(screen.begin(), screen.end())};
}

// Waits until the window shows the break card's picture.
bool ShowsCard(const WindowedProgram& program, WallClock::duration limit, CardLook* look) {
  const support::IndexedImage card = BreakCardImage();
  const auto end = WallClock::now() + limit;
  do {
    *look = LookAtCard(program.Capture(), card);
    if (look->mismatch < 0.01) return true;
    std::this_thread::sleep_for(200ms);
  } while (WallClock::now() < end);
  return false;
}

TEST_F(AdultsTest, TheSessionEndsInABreakCardThatNoKeyGetsPast) {
  // At every scale the card is the picture with the grown-up's line whole.
  for (const char* scale : {"1", "2"}) {
    SCOPED_TRACE(std::string("--scale ") + scale);
    const testing::ScratchFolder scratch("session_card");
    const std::string trace = (scratch / "t.jsonl").string();
    WindowedProgram program(*display_);
    ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY,
                              {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", scale,
                               "--session-minutes", "0.05", "--trace", trace},
                              {kQuietSound, {}, {}}));
    ASSERT_TRUE(ShowsMenu(program, 30s));
    const std::string strip = StripPixels(program.Capture());
    program.Type("3");
    // The minutes left change once the three seconds are up.
    ASSERT_TRUE(StripBecomes(program, strip, false, 30s)) << "the minutes left did not count down";
    program.Type("Return");
    CardLook look;
    ASSERT_TRUE(ShowsCard(program, 10s, &look))
        << "the card does not cover the picture: " << look.mismatch << " of it is something else";
    EXPECT_GE(look.light, 0.1) << "the card's picture is mostly dark";
    EXPECT_GT(look.writing, 0) << "no line for the grown-up";
    EXPECT_FALSE(look.writing_cut) << "the grown-up's line is cut at the edge";
    program.Type("1");
    // The key goes nowhere: the card stays.
    EXPECT_TRUE(ShowsCard(program, 1s, &look));
    ASSERT_TRUE(program.AskToClose());
    ASSERT_EQ(program.Exit(5s), std::optional<int>(0));
    const std::string events = testing::FileText(trace);
    const std::size_t back = events.rfind("\"ev\":\"menu\"");
    ASSERT_NE(back, std::string::npos);
    EXPECT_EQ(events.find("\"ev\":\"key\"", back), std::string::npos)
        << "a key typed on the card reached the program";
    EXPECT_EQ(events.find("\"ev\":\"activity\",\"id\":0", back), std::string::npos);
  }
}

// Draw never comes back to the menu by itself: a minute after the limit
// the card comes anyway, while Draw waits for its next key. That minute
// is the wall clock's, so the limit itself is all but nothing (0.6 s): the
// test takes the title and the minute, about 70 s.
TEST_F(AdultsTest, TheBreakComesInDrawThatNeverStops) {
  const auto started = WallClock::now();
  WindowedProgram program(*display_);
  ASSERT_TRUE(program.Start(BRAMBLEJOY_BINARY,
                            {"--kiosk", "--disk", BRAMBLEJOY_TEST_IMAGE, "--session-minutes",
                             "0.01", "--start-activity", "1"},
                            {kQuietSound, {}, {}}));
  ASSERT_TRUE(program.Shows({&screens_->draw}, 30s)) << "Draw did not come up";
  for (const char* key : {"Right", "Right", "Down", "space", "Left"}) program.Type(key);
  CardLook look;
  const auto left =
      std::chrono::duration_cast<WallClock::duration>(90s - (WallClock::now() - started));
  EXPECT_TRUE(ShowsCard(program, left, &look))
      << "no break card within 90 s of the start: " << look.mismatch << " of it is something else";
  EXPECT_FALSE(look.writing_cut);
}

// The strip's words are drawn as the catalogue writes them, accents and
// other scripts' letters all: "Sound off" read back by OCR in French and
// in Russian.
TEST_F(AdultsTest, TheStripWritesTheLanguagesOwnLetters) {
  struct Case {
    const char* language;
    const char* tesseract;  // its data's name
    const char* seen;       // a word of "Sound off" as the catalogue has it
  } cases[] = {
      {"fr", "fra", "coup\xc3\xa9"}, {"ru", "rus", "\xd0\x97\xd0\xb2\xd1\x83\xd0\xba"},  // Звук
  };
  if (!testing::HaveCommand("tesseract")) GTEST_SKIP() << "tesseract is not installed";
  const std::string have = testing::CommandOutput("tesseract --list-langs 2>&1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    if (have.find(c.tesseract) == std::string::npos) {
      std::cout << "tesseract has no " << c.tesseract << " data: " << c.language << " not read\n";
      continue;
    }
    const testing::ScratchFolder scratch(std::string("strip_letters_") + c.language);
    WindowedProgram program(*display_);
    ASSERT_TRUE(program.Start(
        BRAMBLEJOY_BINARY, {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"},
        {{"SDL_AUDIODRIVER=dummy", std::string("LANGUAGE=") + c.language, "LC_ALL=C.UTF-8"},
         {},
         {}}));
    ASSERT_TRUE(ShowsMenu(program, 30s));
    const std::string before = StripPixels(program.Capture());
    program.Type("s");
    ASSERT_TRUE(StripBecomes(program, before, false, 3s));
    const std::string strip = StripPixels(program.Capture());
    // The strip as a picture three times its size, which tesseract reads best.
    const int width = 640, height = testing::kStripRows * 2;
    {
      std::ofstream ppm(scratch / "strip.ppm", std::ios::binary);
      ppm << "P6\n" << width << " " << height << "\n255\n" << strip;
    }
    const std::string ppm = (scratch / "strip.ppm").string();
    const std::string png = (scratch / "strip.png").string();
    ASSERT_EQ(std::system(("convert '" + ppm + "' -scale 300% '" + png + "'").c_str()), 0);
    const std::string read =
        testing::CommandOutput("tesseract '" + png + "' - -l " + c.tesseract + " 2>/dev/null");
    EXPECT_NE(read.find(c.seen), std::string::npos) << "tesseract read: " << read;
  }
}

// The 320 x 240 frame's pixels, the program's picture as the window shows it.
std::string FramePixels(const Picture& window) {
  const Frame frame = FrameOf(window);
  if (frame.scale < 1) return {};
  std::string out;
  for (int y = frame.top; y < frame.top + 240 * frame.scale; ++y) {
    out += window.rgb.substr(3 * (static_cast<std::size_t>(y) * window.width + frame.left),
                             3 * 320 * static_cast<std::size_t>(frame.scale));
  }
  return out;
}

// The columns of the strip's writing (anything but its background), from
// the strip's left edge; nothing when it is blank.
struct Ink {
  int leftmost = -1, rightmost = -1;
};
Ink InkOf(const std::string& strip, int width) {
  Ink ink;
  for (std::size_t i = 0; i + 2 < strip.size(); i += 3) {
    if (strip[i] == 0x20 && strip[i + 1] == 0x20 && strip[i + 2] == 0x20) continue;
    const int x = static_cast<int>(i / 3 % static_cast<std::size_t>(width));
    ink.leftmost = ink.leftmost < 0 ? x : std::min(ink.leftmost, x);
    ink.rightmost = std::max(ink.rightmost, x);
  }
  return ink;
}

// Under a language read right to left the strip's line ("Level 1" in
// Arabic) ends at the right margin, where under English it begins at the
// left one; the program's picture above it is the same in both.
TEST_F(AdultsTest, TheStripRunsFromTheRightUnderArabicAndThePictureStaysAsItIs) {
  const int width = 640;  // the strip at --scale 2
  std::string english_frame;
  for (const char* language : {"en", "ar"}) {
    SCOPED_TRACE(language);
    WindowedProgram program(*display_);
    ASSERT_TRUE(program.Start(
        BRAMBLEJOY_BINARY, {"--disk", BRAMBLEJOY_TEST_IMAGE, "--scale", "2"},
        {{"SDL_AUDIODRIVER=dummy", std::string("LANGUAGE=") + language, "LC_ALL=C.UTF-8"},
         {},
         {}}));
    ASSERT_TRUE(ShowsMenu(program, 30s));
    Ink ink;
    ASSERT_TRUE(testing::Eventually(
        [&] { return (ink = InkOf(StripPixels(program.Capture()), width)).leftmost >= 0; }, 5s))
        << "the strip says nothing";
    if (std::string(language) == "en") {
      EXPECT_LT(ink.leftmost, width / 20) << "the line does not begin at the left margin";
      EXPECT_LT(ink.rightmost, width / 2) << "the line reaches the right half";
      // A frame seen twice running: whole, not caught while it was drawn.
      ASSERT_TRUE(testing::Eventually(
          [&] {
            const std::string seen = FramePixels(program.Capture());
            const bool steady = seen == english_frame;
            english_frame = seen;
            return steady;
          },
          5s));
    } else {
      EXPECT_GT(ink.rightmost, width - width / 20) << "the line does not end at the right margin";
      EXPECT_GT(ink.leftmost, width / 2) << "the line reaches the left half";
      // The menu blinks: wait for the moment it shows what English showed.
      EXPECT_TRUE(
          testing::Eventually([&] { return FramePixels(program.Capture()) == english_frame; }, 10s))
          << "the picture is not the one shown under English";
    }
    ASSERT_TRUE(program.AskToClose());
    ASSERT_EQ(program.Exit(5s), std::optional<int>(0));
  }
}

}  // namespace
}  // namespace bj
