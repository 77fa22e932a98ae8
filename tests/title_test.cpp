// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen: the widening of the packed picture, its texts, and a
// read failure on its second track.
#include <gtest/gtest.h>

#include "disk/layout.h"
#include "shell/title.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;

// An image whose title tracks hold a recognisable pattern.
std::vector<uint8_t> TitleImage() {
  std::vector<uint8_t> image = testing::BuiltImage();
  for (int i = 0; i < disk::kTitleBytes; ++i) {
    image[disk::ImageOffset(disk::kTitleTrackEven, 1) + i] = static_cast<uint8_t>(i * 37 + 11);
  }
  return image;
}

uint8_t Widen(uint8_t nibble) {
  static const uint8_t table[16] = {0x00, 0x05, 0x0A, 0x0F, 0x50, 0x55, 0x5A, 0x5F,
                                    0xA0, 0xA5, 0xAA, 0xAF, 0xF0, 0xF5, 0xFA, 0xFF};
  return table[nibble & 15];
}

// Checks that the screen holds both halves widened from bank byte 5 on, up
// to scanline 160, where the printed text begins.
void ExpectWholePicture(const Machine& m, const std::vector<uint8_t>& image) {
  const uint8_t* title = image.data() + disk::ImageOffset(disk::kTitleTrackEven, 1);
  const uint8_t* screen = m.pc.Video();
  for (int half = 0; half < 2; ++half) {
    for (int i = 0; 6 + 2 * i < 6400; ++i) {
      const uint8_t b = title[3200 * half + i];
      ASSERT_EQ(screen[8192 * half + 5 + 2 * i], Widen(b >> 4)) << "half " << half << " " << i;
      ASSERT_EQ(screen[8192 * half + 6 + 2 * i], Widen(b)) << "half " << half << " " << i;
    }
  }
}

TEST(Title, WidensBothHalvesFromBankByteFiveCountingOnThroughEachBank) {
  const std::vector<uint8_t> image = TitleImage();
  Machine m(image);
  ASSERT_TRUE(m.RunUntil(60, [](Program& p) { ShowTitle(p); }));
  ExpectWholePicture(m, image);
  // The first 20 pixels of scanlines 0 and 1 keep page 1's zeros.
  for (int b = 0; b < 5; ++b) {
    EXPECT_EQ(m.pc.Video()[b], 0);
    EXPECT_EQ(m.pc.Video()[8192 + b], 0);
  }
}

TEST(Title, AfterAPromptOnTheSecondTrackBothTracksAreReadAgain) {
  const std::vector<uint8_t> image = TitleImage();
  Machine m(image);
  m.disk.fail_only_track = disk::kTitleTrackOdd;
  m.disk.failures_left = 20;
  m.TypeAt(1, "space");
  ASSERT_TRUE(m.RunUntil(60, [](Program& p) { ShowTitle(p); }));
  EXPECT_EQ(m.trace.Named("prompt").size(), 1u);
  ExpectWholePicture(m, image);
}

TEST(Title, TextsAreThreeRowsOfFortyAndEndInADollar) {
  for (const std::string_view text : {TitleNotice, CreditsText}) {
    ASSERT_EQ(text.size(), 121u);
    EXPECT_EQ(text.back(), '$');
    EXPECT_EQ(text.find('$'), 120u);
  }
  EXPECT_EQ(CreditsText.substr(40, 40), std::string(40, ' '));
}

}  // namespace
}  // namespace bj
