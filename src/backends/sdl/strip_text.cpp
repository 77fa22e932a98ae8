// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/strip_text.h"

#include <algorithm>

#include "platform/text_font.h"

namespace bj::platform {

void TextCanvas::Resize(int w, int h, uint32_t fill) {
  width = std::max(w, 1);
  height = std::max(h, 1);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void TextCanvas::Fill(int x, int y, int w, int h, uint32_t colour) {
  const int left = std::clamp(x, 0, width), right = std::clamp(x + w, 0, width);
  const int top = std::clamp(y, 0, height), bottom = std::clamp(y + h, 0, height);
  for (int row = top; row < bottom; ++row) {
    std::fill_n(pixels.begin() + row * width + left, right - left, colour);
  }
}

int TextCanvas::Text(int x, int y, std::string_view text, uint32_t colour) {
  for (const char c : text) {
    const auto code = static_cast<uint8_t>(c);
    const TextGlyph& glyph = TextFontGlyph(code < 128 ? code : ' ');
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> col))
          Fill(x + col, y + row, 1, 1, colour);
      }
    }
    x += 8;
  }
  return x;
}

int TextScale(SDL_Renderer* renderer) {
  float scale = 1;
  SDL_RenderGetScale(renderer, &scale, nullptr);
  return std::max(1, static_cast<int>(scale) * 2 / 3);
}

void UploadCanvas(SDL_Renderer* renderer, SDL_Texture*& texture, const TextCanvas& canvas) {
  int w = 0, h = 0;
  if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w != canvas.width ||
                  h != canvas.height)) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  if (!texture) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                canvas.width, canvas.height);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_UpdateTexture(texture, nullptr, canvas.pixels.data(),
                    canvas.width * static_cast<int>(sizeof(uint32_t)));
}

}  // namespace bj::platform
