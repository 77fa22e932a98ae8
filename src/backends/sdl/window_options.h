// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line. The program itself takes none; these
// options belong to the window and the emulated machine around it.
#pragma once

#include <string>
#include <vector>

namespace bj::platform {

inline constexpr int kMaxWindowScale = 16;
inline constexpr int kDefaultVolume = 70;

struct WindowOptions {
  bool help = false;
  bool version = false;
  std::string disk;  // empty: look for the installed image
  bool fullscreen = false;
  int scale = 0;                // window size in multiples of 320 x 240; 0: fit the desktop
  int volume = kDefaultVolume;  // 0..100
  bool mute = false;
  bool kiosk = false;  // full screen for a child: keyboard held, only the quit chord ends it
  std::string record;  // a key script of the session, written as it goes
  std::string trace;   // the trace of the session, as a headless run writes it
  std::string shot;    // the last screen shown, as PNG when the program ends
  std::string diary;   // a folder keeping each session's recording under its start time
};

struct WindowOptionsResult {
  WindowOptions options;
  std::string error;  // empty when the command line is good
};

// Reads the arguments after the program name. Values follow their option
// as the next argument or after "=" ("--scale 3", "--scale=3").
WindowOptionsResult ParseWindowOptions(const std::vector<std::string>& args);

extern const char* const kWindowUsage;

}  // namespace bj::platform
