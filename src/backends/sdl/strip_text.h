// SPDX-License-Identifier: GPL-3.0-or-later
// Lettering for what the window shows adults around the picture (the
// strip, the break card), in the PC's own 8 x 8 text font, drawn on a
// canvas put onto the window's surface by whole pixels, so that it stays
// sharp at every scale (TextScale).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bj::platform {

// Pixels 0xAARRGGBB, row after row.
struct TextCanvas {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  void Resize(int w, int h, uint32_t fill);
  void Fill(int x, int y, int w, int h, uint32_t colour);
  // Draws `text` (UTF-8) with its top left at (x, y), in the font's
  // letters (FontLetters). Returns the x after the last character.
  int Text(int x, int y, std::string_view text, uint32_t colour);
};

// UTF-8 text in the letters the PC's font has: accented Latin letters
// lose their accents (a German umlaut and sharp s are written out, "ue",
// "ss"), so a translated message stays readable; anything else the font
// lacks becomes "?".
std::string FontLetters(std::string_view utf8);
// Canvas pixels that Text takes for `text`.
int TextWidth(std::string_view text);

// Canvas pixels for one font pixel at a picture scale of `scale` window
// pixels per frame pixel: the text about two thirds of the scale, so that
// a strip line of the hint fits the width from scale 2 up.
int TextScale(int scale);

// Puts the canvas onto `target` over `where`, scaled by whole pixels.
void BlitCanvas(const TextCanvas& canvas, SDL_Surface* target, const SDL_Rect& where);

}  // namespace bj::platform
