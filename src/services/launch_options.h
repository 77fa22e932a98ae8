// SPDX-License-Identifier: GPL-3.0-or-later
// How the program is started, chosen by the adults around it (a settings
// file, the command line, a recording's first line). The shell reads
// these at three points only: before the menu is first drawn, when the
// menu's idle count would start the demonstration, and when a
// demonstration ends. Every default leaves the program as it always was:
// the checks cost no machine time and draw no random number.
#pragma once

#include <cstdint>

namespace bj {

// What a teacher or parent chose to practise. They shape the child's
// lessons only: the demonstration's typed answers fit the program's own
// questions, so while it plays the lessons ask as always.
struct PracticeOptions {
  uint32_t letters = 0;       // bit i: Letters may ask 'A' + i; 0: every letter
  uint8_t numbers_up_to = 0;  // 3..20: Count, Sequence and Add answers at most this; 0: no limit
  bool hold_level = false;    // the lessons never grow harder by themselves

  bool operator==(const PracticeOptions&) const = default;
};

struct LaunchOptions {
  bool demo = true;            // false: the menu never starts the demonstration
  bool keep_level = false;     // a demonstration's end puts the Level back
  uint8_t start_level = 0;     // 1..3: the Level when the menu first shows; 0: the program's own
  uint8_t start_activity = 0;  // 1..8: entered after the title as if its number were pressed
  PracticeOptions practice{};

  bool operator==(const LaunchOptions&) const = default;
};

}  // namespace bj
