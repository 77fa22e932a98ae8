// SPDX-License-Identifier: GPL-3.0-or-later
// The pages, the drawing target and the block copies.
#include <gtest/gtest.h>

#include <cstring>

#include "display/pages.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

// Checks the traffic between the two pages and the screen: ShowPage copies a page out,
// CopyScreenToPage copies the screen in, CopyPage makes the pages equal, and SetTarget picks the
// surface that drawing uses. Each test starts on a fresh Machine and compares bytes, including
// those a copy must leave alone.
TEST(ShowPage, CopiesScanlinesZeroTo195AndTheLeftOfTheNextTwoOnly) {
  Machine m;
  Program& p = *m.program;
  p.display.ScreenPage[0].fill(0xAA);
  std::memset(m.pc.Video(), 0x55, platform::kVideoBytes);
  ShowPage(p, 0);
  const uint8_t* screen = m.pc.Video();
  for (std::size_t i = 0; i < platform::kVideoBytes; ++i) {
    // Each 8192-byte bank receives 98 full lines of 80 bytes and 32 bytes of the next, and 98 * 80
    // + 32 = 7872.
    const std::size_t in_bank = i % 8192;
    ASSERT_EQ(screen[i], in_bank < 7872 ? 0xAA : 0x55) << "byte " << i;
  }
  // Scanline 196 (even bank, line 98): pixels 0..127 copied, the rest kept.
  EXPECT_EQ(screen[98 * 80 + 31], 0xAA);
  EXPECT_EQ(screen[98 * 80 + 32], 0x55);
}

TEST(Pages, DrawingGoesToTheTargetThatSelectTargetChose) {
  Machine m;
  Program& p = *m.program;
  // Targets 0 and 1 are the pages; 2 and 7 both mean the screen.
  for (const uint16_t target : {uint16_t{0}, uint16_t{1}, uint16_t{2}, uint16_t{7}}) {
    SetTarget(p, target);
    const uint8_t* expected = target <= 1 ? p.display.ScreenPage[target].data() : m.pc.Video();
    EXPECT_EQ(p.display.surface, expected) << "target " << target;
  }
}

TEST(Pages, CopyScreenToPageThenShowPageLeavesTheDisplayUnchanged) {
  Machine m;
  Program& p = *m.program;
  for (std::size_t i = 0; i < platform::kVideoBytes; ++i) m.pc.Video()[i] = uint8_t(i * 7);
  std::vector<uint8_t> before(m.pc.Video(), m.pc.Video() + platform::kVideoBytes);
  CopyScreenToPage(p, 1);
  ShowPage(p, 1);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), m.pc.Video()));
  CopyPage(p, 1);
  EXPECT_EQ(p.display.ScreenPage[0], p.display.ScreenPage[1]);
}

}  // namespace
}  // namespace bj
