// SPDX-License-Identifier: GPL-3.0-or-later
// The still card that covers the program's picture when a session's time
// is up ("Time for a break"), drawn by the window over the frame; the
// program underneath is untouched and hears no more keys.
#pragma once

#include <SDL.h>

#include <string>

#include "backends/sdl/picture_scale.h"
#include "backends/sdl/strip_text.h"

namespace bj::platform {

class SessionCard {
 public:
  // `how_to_end`: the line under the title (the quit chord).
  explicit SessionCard(std::string how_to_end) : how_to_end_(std::move(how_to_end)) {}
  SessionCard(const SessionCard&) = delete;
  SessionCard& operator=(const SessionCard&) = delete;

  void Show() { shown_ = true; }
  bool Shown() const { return shown_; }
  // Draws it over the picture placed at `picture` on `surface`, when shown.
  void Draw(SDL_Surface* surface, const PictureRect& picture);

 private:
  std::string how_to_end_;
  bool shown_ = false;
  int drawn_scale_ = 0;
  TextCanvas canvas_;
};

}  // namespace bj::platform
