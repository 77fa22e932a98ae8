// SPDX-License-Identifier: GPL-3.0-or-later
// The window: the 320 x 200 display memory decoded to its four colours
// and drawn at the shape of a 4:3 monitor (each pixel 5 wide by 6 tall),
// in whole multiples, centred, with black around it. It draws straight
// into the window's own surface (no renderer): only the source rows that
// changed are decoded, widened once and copied to the window rows they
// cover, and only those bands are sent to the display, so a frame costs
// what changed on the picture, whatever the window's size.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/picture_scale.h"
#include "backends/sdl/sdl_names.h"
#include "backends/sdl/x11_shm_picture.h"
#include "platform/pc.h"

namespace bj::sdl {

class SdlVideo {
 public:
  SdlVideo() = default;
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // What the window draws around the program's picture (the adults'
  // strip under it, the break card over it): `rows` more frame rows under
  // the 320 x 240 frame, and `draw`, called after the picture on every
  // whole redraw with the window's surface and the picture's place. While
  // `covered` says so the picture is left under what `draw` put over it.
  // Set before opening.
  using SurroundDraw = std::function<void(SDL_Surface*, const PictureRect&)>;
  void SetSurround(int rows, SurroundDraw draw, std::function<bool()> covered) {
    rows_below_ = rows;
    draw_surround_ = std::move(draw);
    covered_ = std::move(covered);
  }
  // Opens the window at scale x (320 x 240); scale 0 picks the largest
  // that fits the desktop, up to 3. Returns an explanation on failure.
  std::string Open(int scale, bool fullscreen);
  // Opens it for a child at the keyboard instead: full screen, keyboard
  // and mouse held by the window, no mouse cursor.
  std::string OpenKiosk();

  // The display memory as last drawn.
  const uint8_t* Shown() const { return shown_.data(); }
  // Draws the rows of the display memory that differ from the picture
  // last drawn and sends those bands to the display.
  void Present(const uint8_t* video);
  // Draws the whole window again, the black around the picture as well
  // (after the window was uncovered or resized).
  void Redraw();
  // Between a window and desktop full screen.
  void ToggleFullscreen();
  SDL_Window* window() const { return window_; }
  // Where the picture is, in window pixels as last drawn, which are also
  // the coordinates of the window's mouse events. Everything else in the
  // window is black or the surround's, and left alone by Present.
  SDL_Rect PictureInEvents() const;

 private:
  std::string Create(Uint32 flags, int width, int height);
  // What the window is drawn on: on X a shared-memory image sent without
  // waiting for the server, elsewhere SDL's window surface.
  SDL_Surface* WindowSurface();
  // Sends those parts of the surface to the display.
  bool Send(const SDL_Rect* rects, int count);
  // Takes the window's surface (anew after a resize) and places the
  // picture in it; false when there is nothing to draw on.
  bool Layout();
  // Decodes source rows first..last, display-memory bytes `left` to
  // `right` of each (four pixels a byte), into the surface; returns their
  // band of window pixels.
  SDL_Rect DrawRows(const uint8_t* video, int first, int last, int left = 0,
                    int right = kLineBytes - 1);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<X11ShmPicture> shm_;
  bool try_shm_ = true;
  SDL_Surface* surface_ = nullptr;  // the window's, as last laid out
  int surface_width_ = 0;
  int surface_height_ = 0;
  PictureRect picture_;
  int rows_below_ = 0;
  SurroundDraw draw_surround_;
  std::function<bool()> covered_;
  std::array<uint32_t, 4> colours_{};  // in the surface's pixel format
  std::array<uint8_t, kVideoBytes> shown_{};
  std::vector<uint32_t> decoded_ = std::vector<uint32_t>(kScreenWidth);
};

}  // namespace bj::sdl
