// SPDX-License-Identifier: GPL-3.0-or-later
// The program's copy of the break card's picture is the artwork's PNG
// (script/art writes both; an edit to one alone shows here), and it leaves
// its foot dark for the grown-up's line.
#include "host/break_picture.h"
#include "support/every_layer.h"

#include <gtest/gtest.h>

#include "platform/palette.h"
#include "support/png_file.h"

namespace bj::platform {
namespace {

TEST(BreakPicture, IsTheArtworksPictureWithItsFootDark) {
  const PngResult png =
      ReadPalettePng(std::string(BRAMBLEJOY_SOURCE_DIR) + "/assets/card/break.png");
  ASSERT_TRUE(png.image) << png.error;
  ASSERT_EQ(png.image->width, kScreenWidth);
  ASSERT_EQ(png.image->height, kScreenHeight);
  IndexedScreen screen;
  DecodeScreen(BreakPicture().data(), screen);
  EXPECT_TRUE(std::equal(screen.begin(), screen.end(), png.image->pixels.begin()))
      << "src/host/break_picture_rows.h is not assets/card/break.png: run script/art";
  const auto foot = screen.begin() + (kScreenHeight - kBreakTextRows) * kScreenWidth;
  EXPECT_TRUE(std::all_of(foot, screen.end(), [](uint8_t colour) { return colour == 0; }));
}

}  // namespace
}  // namespace bj::platform
