// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: the SDL window, keyboard and audio.
#pragma once

namespace bj::platform {

// Runs the program in a window; returns the process exit status.
int RunWindowed(int argc, char** argv);

}  // namespace bj::platform
