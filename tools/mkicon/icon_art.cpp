// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_art.h"

#include <algorithm>
#include <cmath>

#include "platform/palette.h"

namespace bj::mkicon {
namespace {

// Cuts a square tile with rounded corners out of the title picture by point sampling. MakeIcon
// lays a grid of sample points over each icon pixel, and InsideTile drops those beyond the
// corners. The rest are mapped through the crop to title pixels, whose mean gives the colour and
// whose number gives the alpha.
constexpr int kSamplesAcross = 8;
// The corner radius as a share of the icon's side.
constexpr double kCornerShare = 0.14;

// Whether the point (x, y), in icon units of 0..1, lies inside the tile.
bool InsideTile(double x, double y) {
  const double r = kCornerShare;
  // Zero between the corner bands, so only corners are cut: (0.02, 0.02) gives 0.12 twice, and
  // 0.0288 exceeds 0.0196, so it is outside.
  const double dx = std::max({r - x, 0.0, x - (1 - r)});
  const double dy = std::max({r - y, 0.0, y - (1 - r)});
  return dx * dx + dy * dy <= r * r;
}

}  // namespace

RgbaImage MakeIcon(const support::IndexedImage& title, const TitleCrop& crop, int size) {
  RgbaImage icon;
  icon.size = size;
  icon.rgba.assign(std::size_t(size) * size * 4, 0);
  const int samples = kSamplesAcross * kSamplesAcross;
  for (int iy = 0; iy < size; ++iy) {
    for (int ix = 0; ix < size; ++ix) {
      int inside = 0;
      int sum[3] = {0, 0, 0};
      for (int sy = 0; sy < kSamplesAcross; ++sy) {
        for (int sx = 0; sx < kSamplesAcross; ++sx) {
          const double u = (ix + (sx + 0.5) / kSamplesAcross) / size;
          const double v = (iy + (sy + 0.5) / kSamplesAcross) / size;
          if (!InsideTile(u, v)) continue;
          const int x =
              std::clamp(crop.left + static_cast<int>(u * crop.width), 0, title.width - 1);
          const int y =
              std::clamp(crop.top + static_cast<int>(v * crop.height), 0, title.height - 1);
          const platform::Rgb& c =
              platform::kPalette[title.pixels[std::size_t(y) * title.width + x] & 3];
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
          ++inside;
        }
      }
      uint8_t* px = &icon.rgba[(std::size_t(iy) * size + ix) * 4];
      if (inside == 0) continue;
      // Dividing by the inside samples alone keeps clear ones from darkening the edge; adding half
      // the divisor rounds to nearest.
      for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>((sum[k] + inside / 2) / inside);
      // With 32 of 64 samples inside, alpha is 8192 / 64 = 128.
      px[3] = static_cast<uint8_t>((255 * inside + samples / 2) / samples);
    }
  }
  return icon;
}

}  // namespace bj::mkicon
