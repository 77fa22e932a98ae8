// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/picture_scale.h"
#include "support/every_layer.h"

#include <gtest/gtest.h>

#include <vector>

namespace bj::platform {
namespace {

// Checks the arithmetic that places the picture in a window and fills it: the largest whole scale
// and its centring, the window rows that belong to each source row, and the widening of pixels
// into 2, 3 or 4 bytes. The three tests share no state.
TEST(PictureScale, FitsTheLargestWholeFrameCentred) {
  struct Case {
    int width, height;
    PictureRect fit;
  };
  // For 1000 x 700, the width allows 3 and the height 2, so the scale is 2; the margins are (1000
  // - 640) / 2 = 180 and (700 - 480) / 2 = 110.
  const std::vector<Case> cases = {
      {640, 480, {0, 0, 640, 480, 2}},
      {1000, 700, {180, 110, 640, 480, 2}},   // letterboxed both ways
      {3840, 2160, {480, 0, 2880, 2160, 9}},  // a 4K full screen
      {5120, 3840, {0, 0, 5120, 3840, 16}},   // --scale 16
      {320, 240, {0, 0, 320, 240, 1}},
      {319, 240, {0, 120, 0, 0, 0}},  // too small: nothing drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const PictureRect fit = FitPicture(c.width, c.height);
    EXPECT_EQ(fit.scale, c.fit.scale);
    EXPECT_EQ(fit.width, c.fit.width);
    EXPECT_EQ(fit.height, c.fit.height);
    // At scale 0 nothing is drawn, so the position is left unchecked.
    if (fit.scale > 0) {
      EXPECT_EQ(fit.x, c.fit.x);
      EXPECT_EQ(fit.y, c.fit.y);
    }
  }
}

// Every window row of the picture shows exactly one source row, the one
// nearest-neighbour scaling picks, and every source row gets its rows.
TEST(PictureScale, SourceRowsCoverThePictureRowsOnceEach) {
  for (const int height : {240, 480, 720, 2160, 3840}) {
    SCOPED_TRACE(height);
    EXPECT_EQ(PictureRowTop(0, height), 0);
    EXPECT_EQ(PictureRowTop(kScreenHeight, height), height);
    for (int row = 0; row < kScreenHeight; ++row) {
      const int top = PictureRowTop(row, height);
      const int next = PictureRowTop(row + 1, height);
      ASSERT_LT(top, next) << row;
      // Compares row centres: at height 720, window row 17 gives 35 * 240 / 1440, which truncates
      // to 5.
      for (int r = top; r < next; ++r)
        ASSERT_EQ((2 * r + 1) * kScreenHeight / (2 * height), row) << r;
    }
  }
}

TEST(PictureScale, WidensEachPixelScaleTimesInThePixelSize) {
  std::vector<uint32_t> row(kScreenWidth);
  // Neighbouring pixels differ even in their low two bytes, so a shifted pixel shows in each size.
  for (int x = 0; x < kScreenWidth; ++x) row[x] = 0x00A0B0C0 + x;
  struct Case {
    int from, to, bytes;
  };
  for (const Case& c : {Case{0, kScreenWidth, 4}, Case{0, kScreenWidth, 3}, Case{8, 20, 4},
                        Case{316, kScreenWidth, 2}}) {
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.to << " in " << c.bytes << " bytes");
    const std::size_t size = static_cast<std::size_t>(c.to - c.from) * 3 * c.bytes;
    std::vector<uint8_t> out(size + 1, 0xEE);
    WidenRow(row.data(), c.from, c.to, 3, c.bytes, out.data());
    // Four bytes are handled apart because shifting a 32-bit value by 32 is undefined.
    const uint32_t mask = c.bytes == 4 ? 0xFFFFFFFF : (1u << (8 * c.bytes)) - 1;
    for (std::size_t i = 0; i < size / c.bytes; ++i) {
      uint32_t value = 0;
      std::memcpy(&value, &out[i * c.bytes], c.bytes);
      ASSERT_EQ(value, row[c.from + i / 3] & mask) << i;
    }
    EXPECT_EQ(out.back(), 0xEE);  // nothing written past the span
  }
}

}  // namespace
}  // namespace bj::platform
