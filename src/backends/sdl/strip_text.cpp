// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/strip_text.h"
#include "backends/sdl/sdl_names.h"

#include <algorithm>

#include "platform/text_font.h"

namespace bj::sdl {

// Paints into a block of 32-bit pixels in memory and turns UTF-8 into the letters of an 8 x 8
// font. NextCodePoint decodes one character at a time for FontLetters, and both TextWidth and Text
// go through FontLetters, so measured and drawn widths agree. Text builds its glyphs from small
// squares with Fill, while Blend mixes single pixels. Resize has to come first, because the
// drawing calls clip to the size it sets and a new canvas has none. BlitCanvas then puts the
// result on a surface.
void TextCanvas::Resize(int w, int h, uint32_t fill) {
  width = std::max(w, 1);
  height = std::max(h, 1);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void TextCanvas::Fill(int x, int y, int w, int h, uint32_t colour) {
  // The edges are clamped, not the width, so a part outside is cut off: x = -3 with w = 5 fills
  // columns 0 and 1. A rectangle wholly outside ends up with equal edges and fills nothing.
  const int left = std::clamp(x, 0, width), right = std::clamp(x + w, 0, width);
  const int top = std::clamp(y, 0, height), bottom = std::clamp(y + h, 0, height);
  for (int row = top; row < bottom; ++row) {
    std::fill_n(pixels.begin() + row * width + left, right - left, colour);
  }
}

namespace {

// The letters of U+00C0 to U+00FF without their accents; "" for the
// signs of that block that are no letters.
constexpr std::string_view kLatin1Letters[64] = {
    "A", "A", "A", "A", "AE", "A", "AE", "C", "E", "E", "E", "E", "I",  "I", "I",  "I",
    "D", "N", "O", "O", "O",  "O", "OE", "x", "O", "U", "U", "U", "UE", "Y", "TH", "ss",
    "a", "a", "a", "a", "ae", "a", "ae", "c", "e", "e", "e", "e", "i",  "i", "i",  "i",
    "d", "n", "o", "o", "o",  "o", "oe", "/", "o", "u", "u", "u", "ue", "y", "th", "y"};

// The letters of U+0100 to U+017F (Polish, Czech, Turkish and the other
// languages of central Europe) without their accents: ł is l, ı is i.
constexpr std::string_view kLatinExtendedLetters[128] = {
    "A", "a", "A",  "a",  "A", "a", "C", "c", "C", "c",  "C", "c", "C", "c", "D", "d",
    "D", "d", "E",  "e",  "E", "e", "E", "e", "E", "e",  "E", "e", "G", "g", "G", "g",
    "G", "g", "G",  "g",  "H", "h", "H", "h", "I", "i",  "I", "i", "I", "i", "I", "i",
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L",  "l", "L", "l", "L", "l", "L",
    "l", "L", "l",  "N",  "n", "N", "n", "N", "n", "'n", "N", "n", "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r",  "S", "s", "S", "s", "S", "s",
    "S", "s", "T",  "t",  "T", "t", "T", "t", "U", "u",  "U", "u", "U", "u", "U", "u",
    "U", "u", "U",  "u",  "W", "w", "Y", "y", "Y", "Z",  "z", "Z", "z", "Z", "z", "s"};

}  // namespace

std::pair<char32_t, std::size_t> NextCodePoint(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  // `at` must be less than text.size(), since it is not checked here.
  const uint8_t lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  // Bytes 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin an overlong
  // one, so they get length 0.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // Also stops a sequence cut off by the end of the text from being read past it. The length of 1
  // lets the caller go on at the very next byte.
  if (length == 0 || at + length > text.size()) return {0xFFFD, 1};
  // The mask removes the length bits of the lead byte. For 0xC3 0xA9 it is 0x1F, which leaves 3;
  // then 3 << 6 | 0x29 gives 0xE9, é.
  char32_t point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {0xFFFD, 1};
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  return {point, length};
}

std::string FontLetters(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [point, length] = NextCodePoint(utf8, at);
    at += length;
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point == 0xA0 || point == 0x202F) {
      out += ' ';  // the no-break spaces French puts before ":" and "!"
    } else if (point >= 0xC0 && point <= 0xFF) {
      // One character may become two letters: U+00DC is entry 28, "UE". The result's length
      // therefore says nothing about the number of characters put in.
      out += kLatin1Letters[point - 0xC0];
    } else if (point >= 0x100 && point <= 0x17F) {
      out += kLatinExtendedLetters[point - 0x100];
    } else if (point == 0x2013 || point == 0x2014) {
      out += '-';
    } else if (point == 0x2018 || point == 0x2019) {
      out += '\'';
    } else if (point == 0x201C || point == 0x201D || point == 0x201E || point == 0xAB ||
               point == 0xBB) {
      out += '"';
    } else {
      out += '?';
    }
  }
  return out;
}

int TextWidth(std::string_view text) {
  // Counts the replaced letters, not the bytes: é is two bytes but 8 pixels wide, while ß becomes
  // "ss" and takes 16.
  return 8 * static_cast<int>(FontLetters(text).size());
}

void TextCanvas::Blend(int x, int y, uint32_t colour, uint32_t alpha) {
  // StripFont::Draw passes every pixel of a run without clipping, so points outside the canvas are
  // dropped here.
  if (x < 0 || y < 0 || x >= width || y >= height || alpha == 0) return;
  uint32_t& pixel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)];
  // The pixel comes out opaque whatever `alpha` is; the loop mixes only blue, green and red, at
  // shifts 0, 8 and 16.
  uint32_t mixed = 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t over = (colour >> shift) & 0xFF, under = (pixel >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value: 100 over 0 at alpha 127 is 12700 / 255, about 49.8,
    // and gives 50 instead of 49.
    mixed |= ((over * alpha + under * (255 - alpha) + 127) / 255) << shift;
  }
  pixel = mixed;
}

int TextCanvas::Text(int x, int y, std::string_view text, uint32_t colour, int multiple) {
  for (const char c : FontLetters(text)) {
    // A plain char may be signed, so it is made unsigned before it picks a glyph.
    const auto code = static_cast<uint8_t>(c);
    const TextGlyph& glyph = TextFontGlyph(code);
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        // The highest bit of a row is its leftmost column.
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> col))
          Fill(x + col * multiple, y + row * multiple, multiple, multiple, colour);
      }
    }
    x += 8 * multiple;
  }
  return x;
}

void BlitCanvas(const TextCanvas& canvas, SDL_Surface* target, const SDL_Rect& where) {
  // The surface borrows the canvas's pixels without copying them, so it must not outlive the
  // canvas. The cast is needed only for SDL's signature, as the pixels are just read.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(canvas.pixels.data()), canvas.width, canvas.height, 32,
      canvas.width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (!from) return;
  // Surfaces with alpha blend by default; this makes the canvas replace what is on the target.
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
  // SDL writes the clipped rectangle back into its argument, so it gets a copy.
  SDL_Rect to = where;
  SDL_BlitScaled(from, nullptr, target, &to);
  SDL_FreeSurface(from);
}

}  // namespace bj::sdl
