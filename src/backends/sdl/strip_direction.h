// SPDX-License-Identifier: GPL-3.0-or-later
// Which way a line of the grown-ups' texts reads, and its stretches in
// each direction: the strip is aligned by it whatever letters draw it,
// and SDL_ttf shapes each stretch in its own direction (StripFont).
#pragma once

#include "backends/sdl/sdl_names.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace bj::sdl {

// The direction a character gives a line: right to left (Hebrew,
// Arabic and their presentation forms), left to right (the letters and
// digits of every other script), or none (spaces, signs, punctuation).
enum class Strength { kNeutral, kLeft, kRight };
Strength StrengthOf(char32_t c);

// One stretch of a line written in one direction, as bytes of the text.
struct TextRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool right_to_left = false;
};

// Whether the line reads right to left: its first letter is Arabic or
// Hebrew.
bool ReadsRightToLeft(std::string_view utf8);
// The line's runs in the order they are seen from the left: a left to
// right line is one run; a right to left one is split where numbers and
// Latin words (with what joins them, "Ctrl+Alt+Q") run left to right
// inside it, and those runs are put in visual order.
std::vector<TextRun> VisualRuns(std::string_view utf8);

}  // namespace bj::sdl
