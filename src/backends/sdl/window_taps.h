// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the window's picture (and touches, which SDL turns into
// clicks): a click on a part that the program declared as standing for a
// key types that key, as the keyboard would; anywhere else it does
// nothing. Kiosk mode keeps them too: a click types only what a key of
// the child's keyboard types.
#pragma once

#include <SDL.h>

#include <optional>

#include "backends/sdl/sdl_names.h"
#include "host/tap_targets.h"
#include "platform/pc.h"

namespace bj::sdl {

// The key that a click at (x, y) stands for, with `picture` the 320 x 200
// picture's rectangle in the same coordinates (it fills the 4:3 frame, so
// its pixels are taller than wide); nothing outside it or its areas.
std::optional<Key> ClickedKey(const TapTargets& targets, const SDL_Rect& picture, int x, int y);

}  // namespace bj::sdl
