// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/strip_direction.h"
#include "backends/sdl/sdl_names.h"

#include <algorithm>

#include "backends/sdl/strip_text.h"

namespace bj::sdl {

// Sorts characters by direction and uses that to cut a line of UTF-8 into runs for drawing from
// left to right. The first character that is neither a digit nor neutral settles the line's
// direction, and only a right to left line is split. Runs are byte ranges that together cover the
// whole text without overlapping.
Strength StrengthOf(char32_t c) {
  if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return Strength::kRight;
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
    return Strength::kLeft;
  }
  if (c < 0xC0 || (c >= 0x2000 && c <= 0x2BFF) || c == 0xD7 || c == 0xF7) return Strength::kNeutral;
  return Strength::kLeft;
}

bool ReadsRightToLeft(std::string_view utf8) {
  // Digits run left to right but choose no direction for the line.
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [c, length] = NextCodePoint(utf8, at);
    at += length;
    if (c >= '0' && c <= '9') continue;
    if (const Strength strength = StrengthOf(c); strength != Strength::kNeutral)
      return strength == Strength::kRight;
  }
  return false;
}

std::vector<TextRun> VisualRuns(std::string_view utf8) {
  // Text without any letters, even empty text, also ends here as a single run.
  if (!ReadsRightToLeft(utf8)) return {{0, utf8.size(), false}};
  // Logical runs: a left to right run spans from its first left to right
  // character to its last, neutrals between them included.
  std::vector<TextRun> logical;
  // Where the current left to right run would end; neutrals after it join that run only if another
  // left to right character follows before a right to left one.
  std::size_t last_left_end = 0;
  bool in_left = false;
  std::size_t run_begin = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [c, length] = NextCodePoint(utf8, at);
    const Strength strength = StrengthOf(c);
    if (strength == Strength::kLeft) {
      if (!in_left) {
        // Skips an empty run when the line opens with a left to right character, such as a number.
        if (at > run_begin) logical.push_back({run_begin, at, true});
        run_begin = at;
        in_left = true;
      }
      last_left_end = at + length;
    } else if (strength == Strength::kRight && in_left) {
      // With two Hebrew letters (two bytes each), a space, "ab cd", a comma, a space and two more
      // Hebrew letters, the runs are 0-5, 5-10 and 10-16: the comma goes to the right to left
      // side.
      logical.push_back({run_begin, last_left_end, false});
      run_begin = last_left_end;
      in_left = false;
    }
    at += length;
  }
  if (in_left) {
    logical.push_back({run_begin, last_left_end, false});
    if (last_left_end < utf8.size()) logical.push_back({last_left_end, utf8.size(), true});
  } else if (run_begin < utf8.size()) {
    logical.push_back({run_begin, utf8.size(), true});
  }
  std::reverse(logical.begin(), logical.end());
  return logical;
}

}  // namespace bj::sdl
