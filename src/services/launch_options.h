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

struct LaunchOptions {
  bool demo = true;            // false: the menu never starts the demonstration
  bool keep_level = false;     // a demonstration's end puts the Level back
  uint8_t start_level = 0;     // 1..3: the Level when the menu first shows; 0: the program's own
  uint8_t start_activity = 0;  // 1..8: entered after the title as if its number were pressed

  bool operator==(const LaunchOptions&) const = default;
};

}  // namespace bj
