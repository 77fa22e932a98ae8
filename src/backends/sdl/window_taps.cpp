// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/window_taps.h"
#include "backends/sdl/sdl_names.h"

#include "platform/palette.h"

namespace bj::sdl {

// Maps a click inside the picture's rectangle back to the program's own pixels and asks the tap
// targets which key, if any, covers that spot.
std::optional<Key> ClickedKey(const TapTargets& targets, const SDL_Rect& picture, int x, int y) {
  if (picture.w <= 0 || picture.h <= 0) return std::nullopt;
  if (x < picture.x || y < picture.y || x >= picture.x + picture.w || y >= picture.y + picture.h) {
    return std::nullopt;
  }
  // Multiplying first keeps the fraction: 300 * 320 / 960 gives 100, where 300 / 960 would give 0.
  const int px = (x - picture.x) * kScreenWidth / picture.w;
  const int py = (y - picture.y) * kScreenHeight / picture.h;
  return targets.KeyAt(px, py);
}

}  // namespace bj::sdl
