// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/session_card.h"

#include <algorithm>
#include <string_view>

#include "backends/sdl/sdl_video.h"
#include "support/translate.h"

namespace bj::platform {
namespace {

constexpr uint32_t kCard = 0xFF1E3A2A;
constexpr uint32_t kWriting = 0xFFF0F0E0;

int Centred(const TextCanvas& canvas, std::string_view text, int size) {
  return (canvas.width / size - TextWidth(text)) / 2;
}

}  // namespace

SessionCard::~SessionCard() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void SessionCard::Draw(SDL_Renderer* renderer) {
  if (!shown_) return;
  float scale = 1;
  SDL_RenderGetScale(renderer, &scale, nullptr);
  const int size = TextScale(renderer);
  const int real = static_cast<int>(scale);
  const SDL_FRect area{0, 0, kFrameWidth, kFrameHeight};
  if (drawn_scale_ == real && texture_) {
    SDL_RenderCopyF(renderer, texture_, nullptr, &area);
    return;
  }
  canvas_.Resize(kFrameWidth * real / size, kFrameHeight * real / size, kCard);
  // The title twice as large as the line under it, drawn on a canvas of
  // half the resolution and then copied up.
  const std::string_view title = _("Time for a break");
  TextCanvas big;
  big.Resize(canvas_.width / 2, canvas_.height / 2, kCard);
  big.Text(Centred(big, title, 1), big.height / 2 - 12, title, kWriting);
  for (int y = 0; y < canvas_.height; ++y) {
    for (int x = 0; x < canvas_.width; ++x) {
      const int from = std::min(y / 2, big.height - 1) * big.width + std::min(x / 2, big.width - 1);
      canvas_.pixels[static_cast<std::size_t>(y * canvas_.width + x)] =
          big.pixels[static_cast<std::size_t>(from)];
    }
  }
  canvas_.Text(Centred(canvas_, how_to_end_, 1), canvas_.height / 2 + 16, how_to_end_, kWriting);
  UploadCanvas(renderer, texture_, canvas_);
  if (texture_) SDL_RenderCopyF(renderer, texture_, nullptr, &area);
  drawn_scale_ = real;
}

}  // namespace bj::platform
