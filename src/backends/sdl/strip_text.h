// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas that what the window shows adults around the picture (the
// strip, the break card) is drawn on before it goes onto the window's
// surface, and the PC's own 8 x 8 letters for when no font is found
// (StripFont).
#pragma once

#include "backends/sdl/sdl_names.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bj::sdl {

// Pixels 0xAARRGGBB, row after row.
struct TextCanvas {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  void Resize(int w, int h, uint32_t fill);
  void Fill(int x, int y, int w, int h, uint32_t colour);
  // Mixes `colour` into the pixel at (x, y) by `alpha` (0 to 255).
  void Blend(int x, int y, uint32_t colour, uint32_t alpha);
  // Draws `text` (UTF-8) with its top left at (x, y), in the PC font's
  // letters (FontLetters), each font pixel `multiple` canvas pixels
  // square. Returns the x after the last character.
  int Text(int x, int y, std::string_view text, uint32_t colour, int multiple = 1);
};

// The code point starting at text[at] and its length in bytes; a byte
// that starts no well-formed sequence counts as one unknown character
// (U+FFFD).
std::pair<char32_t, std::size_t> NextCodePoint(std::string_view text, std::size_t at);

// UTF-8 text in the letters the PC's font has: accented Latin letters
// lose their accents (a German umlaut and sharp s are written out, "ue",
// "ss"), so a translated message stays readable; anything else the font
// lacks becomes "?".
std::string FontLetters(std::string_view utf8);
// Canvas pixels that Text takes for `text` at a multiple of 1.
int TextWidth(std::string_view text);

// Puts the canvas onto `target` over `where`, scaled by whole pixels.
void BlitCanvas(const TextCanvas& canvas, SDL_Surface* target, const SDL_Rect& where);

}  // namespace bj::sdl
