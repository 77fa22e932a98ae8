// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/session_card.h"

#include <algorithm>
#include <string_view>

#include "support/translate.h"

namespace bj::platform {
namespace {

constexpr uint32_t kCard = 0xFF1E3A2A;
constexpr uint32_t kWriting = 0xFFF0F0E0;

// Gives the left edge for `text` in canvas pixels divided by `size`: a width of 160 at size 1 and
// a text 100 wide gives 30.
int Centred(const TextCanvas& canvas, std::string_view text, int size) {
  return (canvas.width / size - TextWidth(text)) / 2;
}

}  // namespace

void SessionCard::Draw(SDL_Surface* surface, const PictureRect& picture) {
  if (!shown_) return;
  const int real = picture.scale;
  const SDL_Rect area{picture.x, picture.y, picture.width, picture.height};
  // The finished canvas is kept and reused until the scale changes; `drawn_scale_` starts at 0, so
  // the first draw at a real scale builds it.
  if (drawn_scale_ == real) {
    BlitCanvas(canvas_, surface, area);
    return;
  }
  const int size = TextScale(real);
  canvas_.Resize(kFrameWidth * real / size, kFrameHeight * real / size, kCard);
  // The title twice as large as the line under it, drawn on a canvas of
  // half the resolution and then copied up.
  const std::string_view title = _("Time for a break");
  TextCanvas big;
  big.Resize(canvas_.width / 2, canvas_.height / 2, kCard);
  big.Text(Centred(big, title, 1), big.height / 2 - 12, title, kWriting);
  for (int y = 0; y < canvas_.height; ++y) {
    for (int x = 0; x < canvas_.width; ++x) {
      // Each pixel of `big` fills a 2 x 2 block. The clamps matter for odd sizes: 481 across
      // halves to 240, so x = 480 would read column 240, past the last, 239.
      const int from = std::min(y / 2, big.height - 1) * big.width + std::min(x / 2, big.width - 1);
      canvas_.pixels[static_cast<std::size_t>(y * canvas_.width + x)] =
          big.pixels[static_cast<std::size_t>(from)];
    }
  }
  // Written after the copy, which overwrites every pixel of the canvas.
  canvas_.Text(Centred(canvas_, how_to_end_, 1), canvas_.height / 2 + 16, how_to_end_, kWriting);
  BlitCanvas(canvas_, surface, area);
  drawn_scale_ = real;
}

}  // namespace bj::platform
