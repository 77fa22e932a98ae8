// SPDX-License-Identifier: GPL-3.0-or-later
#include "small_icon.h"

#include <cstddef>
#include <string_view>

#include "platform/palette.h"

namespace bj::mkicon {
namespace {

// The hedgehog under the sun, as on the title: '.' is clear, and
// k, c, m, w are black, cyan, magenta and white, the palette's order.
constexpr std::string_view kArt[kSmallIconSize] = {
    ".cccccccccccccc.",  //
    "cccccccccccmccmc",  //
    "ccccccccccccwwcc",  //
    "ccccccccccccwwcc",  //
    "cccccccccccmccmc",  //
    "ccmcmcmcmcmccccc",  //
    "cmmmmmmmmmmmcccc",  //
    "cmmmmmmmmmmmmccc",  //
    "mmkmmmkmmmkmwwcc",  //
    "mmmmmmmmmmmwwwwc",  //
    "mmmmkmmmkmmwkwwc",  //
    "mmmmmmmmmmmwwwwk",  //
    "cmmmmmmmmmmmwwcc",  //
    "ccmmmmmmmmmmcccc",  //
    "cccckkcccckkcccc",  //
    ".cccccccccccccc.",  //
};

}  // namespace

RgbaImage SmallIcon() {
  constexpr std::string_view kColours = "kcmw";
  RgbaImage icon;
  icon.size = kSmallIconSize;
  icon.rgba.assign(std::size_t(kSmallIconSize) * kSmallIconSize * 4, 0);
  for (int y = 0; y < kSmallIconSize; ++y) {
    for (int x = 0; x < kSmallIconSize; ++x) {
      const std::size_t colour = kColours.find(kArt[y][x]);
      if (colour == std::string_view::npos) continue;
      const platform::Rgb& c = platform::kPalette[colour];
      uint8_t* px = &icon.rgba[(std::size_t(y) * kSmallIconSize + x) * 4];
      px[0] = c.r;
      px[1] = c.g;
      px[2] = c.b;
      px[3] = 255;
    }
  }
  return icon;
}

}  // namespace bj::mkicon
