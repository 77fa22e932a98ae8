// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the grown-ups' texts are drawn in the PC's own 8 x 8 letters
// (FontLetters): the edition is built without SDL_ttf and fontconfig, so
// no face is looked for or opened, and nothing is said about a missing one.
#include <algorithm>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/strip_font.h"

namespace bj::sdl {
namespace {

// How many PC letter pixels one font pixel takes at `size`, as where no
// font is found on Linux.
int LetterMultiple(int size) {
  return std::max(1, (size + 2) / 10);
}

}  // namespace

std::string FindStripFontFile() {
  return {};
}

StripFont::StripFont(std::string file) : file_(std::move(file)) {}

StripFont::~StripFont() = default;

bool StripFont::Real() {
  return false;
}

int StripFont::Height(int size) {
  return 8 * LetterMultiple(size);
}

int StripFont::Width(std::string_view text, int size) {
  return TextWidth(text) * LetterMultiple(size);
}

int StripFont::Fitting(std::string_view text, int size, int width) {
  // The letters come in whole multiples: one step down is ten sizes.
  for (; size > 1; size -= 10) {
    if (Width(text, size) <= width) return size;
  }
  return 1;
}

void StripFont::Draw(TextCanvas& canvas, int x, int y, std::string_view text, int size,
                     uint32_t colour) {
  canvas.Text(x, y, text, colour, LetterMultiple(size));
}

}  // namespace bj::sdl
