// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/page_screen.h"
#include "backends/web/web_names.h"

#include "backends/web/page_bridge.h"
#include "platform/palette.h"

namespace bj::web {
namespace {

// The four colours as the canvas's RGBA bytes read as one little-endian
// word (WebAssembly is little-endian).
constexpr std::array<uint32_t, 4> kRgba = [] {
  std::array<uint32_t, 4> t{};
  for (std::size_t i = 0; i < t.size(); ++i) {
    t[i] = 0xFF000000u | (uint32_t{kPalette[i].b} << 16) | (uint32_t{kPalette[i].g} << 8) |
           kPalette[i].r;
  }
  return t;
}();

}  // namespace

PageScreen::PageScreen() : rgba_(std::size_t{kScreenWidth} * kScreenHeight) {}

void PageScreen::Post(const uint8_t* video) {
  for (int y = 0; y < kScreenHeight; ++y) {
    DecodeLine(video + LineOffset(y), kRgba, rgba_.data() + std::size_t{kScreenWidth} * y);
  }
  page::PostFrame(reinterpret_cast<const uint8_t*>(rgba_.data()));
}

}  // namespace bj::web
