// SPDX-License-Identifier: GPL-3.0-or-later
// The still card that covers the program's picture when a session's time
// is up: for the child the break picture (a picture that says "rest"
// without words), for the grown-up one line under it in their language
// saying what to do, wrapped or made smaller until it fits the window at
// every scale. Drawn by the window over the frame; the program underneath
// is untouched and hears no more keys.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "backends/sdl/picture_scale.h"
#include "backends/sdl/sdl_names.h"
#include "backends/sdl/strip_font.h"
#include "backends/sdl/strip_text.h"

namespace bj::sdl {

// `text` broken at its spaces into lines no wider than `width` at `size`
// (a word wider than that stays a line of its own).
std::vector<std::string> WrappedLines(StripFont& font, const std::string& text, int size,
                                      int width);

class SessionCard {
 public:
  // `what_to_do`: the grown-up's line; `font` draws it.
  SessionCard(std::string what_to_do, StripFont& font)
      : what_to_do_(std::move(what_to_do)), font_(font) {}
  SessionCard(const SessionCard&) = delete;
  SessionCard& operator=(const SessionCard&) = delete;

  void Show() { shown_ = true; }
  bool Shown() const { return shown_; }
  // Draws it over the picture placed at `picture` on `surface`, when shown.
  void Draw(SDL_Surface* surface, const PictureRect& picture);

 private:
  void Paint(int width, int height);

  std::string what_to_do_;
  StripFont& font_;
  bool shown_ = false;
  int drawn_width_ = 0;
  int drawn_height_ = 0;
  TextCanvas canvas_;
};

// The grown-up's line on the card: in the kiosk how to end it with the
// chord held `hold_seconds`, in a window how to close it.
std::string BreakCardLine(bool kiosk, int hold_seconds);

}  // namespace bj::sdl
