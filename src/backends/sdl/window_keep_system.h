// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping a picture asks of the system, each system's in a file of
// its own (window_keep_posix.cpp, window_keep_windows.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/window_keep.h"

namespace bj::sdl {

// The user's own pictures folder, without a separator at the end.
std::string UserPicturesFolder();

// Hands the picture to the system's printing, without waiting for it.
WindowKeep::Said PrintPicture(const uint8_t* video);

}  // namespace bj::sdl
