// SPDX-License-Identifier: GPL-3.0-or-later
// The picture kept from the window: Ctrl+S saves it as a PNG in the
// user's pictures folder (xdg-user-dir PICTURES, else ~/Pictures, in
// Bramblejoy/), Ctrl+P hands it to the system's printing (lp). Each at
// most once a second; what happened in one line for the grown-ups.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "backends/sdl/sdl_names.h"
#include "host/picture_keep.h"

namespace bj::sdl {

class WindowKeep {
 public:
  using Clock = KeepPace::Clock;

  // What to tell the grown-ups, on the terminal and in the window.
  struct Said {
    std::string line;  // empty: nothing done (asked again within the second)
    bool failed = false;
  };
  Said Save(const uint8_t* video, Clock::time_point now);
  Said Print(const uint8_t* video, Clock::time_point now);

 private:
  KeepPace save_pace_;
  KeepPace print_pace_;
};

// The folder the window keeps pictures in.
std::string KeptPicturesFolder();

}  // namespace bj::sdl
