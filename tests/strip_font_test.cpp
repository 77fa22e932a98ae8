// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' lettering in the window: a right to left line keeps its
// numbers and Latin words left to right in their places, Arabic is joined
// by HarfBuzz, the break card's line wraps at its spaces, and without a
// font the PC's letters draw and the terminal is told once.
#include "backends/sdl/strip_font.h"
#include "support/every_layer.h"

#include <gtest/gtest.h>

#include "backends/sdl/session_card.h"

namespace bj {
namespace {

using sdl::StripFont;
using sdl::TextRun;

TEST(StripFont, RightToLeftLinesRunInVisualOrder) {
  const std::string arabic = "\xd8\xa8\xd8\xa7";  // beh alef
  const struct {
    std::string text;
    std::vector<std::string> runs;  // from the left; ">" marks one read right to left
  } kCases[] = {
      {"Level 2", {"Level 2"}},
      {arabic, {">" + arabic}},
      {arabic + " 15 " + arabic + "!", {"> " + arabic + "!", "15", ">" + arabic + " "}},
      {arabic + " Ctrl+Alt+Q " + arabic, {"> " + arabic, "Ctrl+Alt+Q", ">" + arabic + " "}},
      // A number first does not make the line left to right.
      {"3 " + arabic, {"> " + arabic, "3"}},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> runs;
    for (const TextRun& run : sdl::VisualRuns(c.text)) {
      runs.push_back((run.right_to_left ? ">" : "") +
                     c.text.substr(run.begin, run.end - run.begin));
    }
    EXPECT_EQ(runs, c.runs) << c.text;
  }
  EXPECT_FALSE(sdl::ReadsRightToLeft("Level " + arabic));
}

TEST(StripFont, ArabicLettersAreJoined) {
  const std::string file = sdl::FindStripFontFile();
  if (file.empty()) GTEST_SKIP() << "fontconfig finds no font";
  StripFont font(file);
  ASSERT_TRUE(font.Real());
  // Beh alone is wide; joined to its neighbours it takes its narrow forms.
  const std::string beh = "\xd8\xa8";
  EXPECT_LT(font.Width(beh + beh + beh, 24), 3 * font.Width(beh, 24)) << "not shaped";
  EXPECT_GT(font.Height(24), 20);
}

TEST(StripFont, WithoutAFontThePcsLettersDrawAndTheTerminalIsToldOnce) {
  ::testing::internal::CaptureStderr();
  StripFont font("");
  EXPECT_FALSE(font.Real());
  EXPECT_EQ(font.Width("Sound off", 24), 2 * 8 * 9);
  EXPECT_EQ(font.Height(24), 16);
  sdl::TextCanvas canvas;
  canvas.Resize(200, 20, 0);
  font.Draw(canvas, 0, 0, "x", 24, 0xFFFFFFFF);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("no font found"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "said more than once: " << said;
}

TEST(StripFont, TheCardsLineWrapsAtItsSpaces) {
  ::testing::internal::CaptureStderr();
  StripFont letters("");  // 8 pixels a character at size 9
  ::testing::internal::GetCapturedStderr();
  const struct {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } kCases[] = {
      {"Time for a break", 8 * 16, {"Time for a break"}},
      {"Time for a break", 8 * 9, {"Time for", "a break"}},
      {"Time  for", 8 * 4, {"Time", "for"}},
      {"unbreakable", 8 * 4, {"unbreakable"}},  // a word stays whole, for the size to shrink
      {"", 80, {}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(sdl::WrappedLines(letters, c.text, 9, c.width), c.lines) << c.text;
  }
}

}  // namespace
}  // namespace bj
