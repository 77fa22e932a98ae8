// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_screen.h"

#include <cstring>

#include "platform/palette.h"
#include "platform/web/page_bridge.h"

namespace bj::platform {

// Keeps a copy of the display memory last posted, which Changed compares with the present one, and
// converts new memory to RGBA for the page. The pixel buffer is sized once here and reused by
// Post.
PageScreen::PageScreen() : rgba_(std::size_t{kScreenWidth} * kScreenHeight * 4) {}

bool PageScreen::Changed(const uint8_t* video) const {
  return std::memcmp(shown_.data(), video, kVideoBytes) != 0;
}

void PageScreen::Post(const uint8_t* video) {
  std::memcpy(shown_.data(), video, kVideoBytes);
  IndexedScreen screen;
  DecodeScreen(video, screen);
  uint8_t* out = rgba_.data();
  for (const uint8_t colour : screen) {
    // The mask keeps the index within 0 to 3.
    const Rgb& rgb = kPalette[colour & 3];
    *out++ = rgb.r;
    *out++ = rgb.g;
    *out++ = rgb.b;
    *out++ = 0xFF;
  }
  page::PostFrame(rgba_.data());
}

}  // namespace bj::platform
