// SPDX-License-Identifier: GPL-3.0-or-later
// The letters of what the window tells adults (the strip, the kiosk's
// hint, the break card): a sans-serif font (fontconfig's on Linux, the
// one shipped beside the program on Windows), shaped by HarfBuzz through
// SDL_ttf, so that every letter of every catalogue is drawn as written
// and Arabic or Hebrew is joined and runs right to left (with its numbers
// and Latin words left to right inside it). Where no font is found or
// opened, the PC's own 8 x 8 letters stand in (FontLetters), and the
// terminal is told so once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/strip_direction.h"
#include "backends/sdl/strip_text.h"

// SDL_ttf's face, named without its header, which only the drawing needs.
typedef struct _TTF_Font TTF_Font;

namespace bj::sdl {

// The font file to draw with, or "" for none: fontconfig's "sans-serif"
// on Linux (strip_font_file_posix.cpp), the font the installer puts beside
// the program on Windows (strip_font_file_windows.cpp).
std::string FindStripFontFile();

class StripFont {
 public:
  // `file`: the font to draw with; "" (or a file that does not open) for
  // the PC's letters. It is opened when first used.
  explicit StripFont(std::string file);
  StripFont(const StripFont&) = delete;
  StripFont& operator=(const StripFont&) = delete;
  ~StripFont();

  // Whether a real font draws (not the PC's letters).
  bool Real();

  // Lines are measured and drawn at a size, the font's em in window
  // pixels; the PC's letters take it in whole multiples of 8 x 8.
  int Width(std::string_view text, int size);
  int Height(int size);
  // The largest size up to `size` (and at least 1) at which `text` fits
  // in `width` pixels.
  int Fitting(std::string_view text, int size, int width);
  // Draws `text` with its top left at (x, y) on `canvas`, blended into
  // what is there.
  void Draw(TextCanvas& canvas, int x, int y, std::string_view text, int size, uint32_t colour);

 private:
  void Open();
  // The one face, set to `size` (the face keeps its last size).
  TTF_Font* AtSize(int size);
  // Renders one run in its direction and script.
  SDL_Surface* Render(std::string_view run, bool right_to_left, int size);

  bool opened_ = false;
  bool ready_ = false;
  std::string file_;
  TTF_Font* font_ = nullptr;
  int size_ = 0;
};

}  // namespace bj::sdl
