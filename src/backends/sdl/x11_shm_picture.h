// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pixels in an X shared-memory image of the window's size,
// sent with XShmPutImage and a flush, never waited for. SDL's own window
// surface waits for the X server's answer after every update (a round
// trip, so a second wake-up for each frame of an idle menu); a put needs
// no answer. The image's rows a frame changes were last sent a frame or
// more before: should the server still be reading them, it shows the newer
// rows a moment early, and they are sent again at once.
#pragma once

#include "backends/sdl/sdl_names.h"

#include <SDL.h>

#include <memory>

namespace bj::sdl {

class X11ShmPicture {
 public:
  // One of `width` x `height` for the window; null where the window is
  // not on X, the server has no shared memory or its pixels are not 32-bit
  // true colour (SDL's surface is used there instead).
  static std::unique_ptr<X11ShmPicture> Make(SDL_Window* window, int width, int height);
  ~X11ShmPicture();
  X11ShmPicture(const X11ShmPicture&) = delete;
  X11ShmPicture& operator=(const X11ShmPicture&) = delete;

  SDL_Surface* surface() const { return surface_; }
  // Sends those parts of the image to the window.
  void Send(const SDL_Rect* rects, int count);

 private:
  struct Parts;
  explicit X11ShmPicture(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts_;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace bj::sdl
