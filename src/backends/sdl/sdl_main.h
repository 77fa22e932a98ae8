// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: the SDL window, keyboard and audio.
#pragma once

#include "backends/sdl/sdl_names.h"

namespace bj::sdl {

// Runs the program in a window; returns the process exit status.
int RunWindowed(int argc, char** argv);

}  // namespace bj::sdl
