// SPDX-License-Identifier: GPL-3.0-or-later
// The window: the 320 x 200 display memory decoded to its four colours
// and drawn at the shape of a 4:3 monitor (each pixel 5 wide by 6 tall),
// in whole multiples by default and letterboxed in any other window shape.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/pc.h"

namespace bj::platform {

// The window's picture area: 320 x 240, so that the 200 lines fill the
// height of a 4:3 frame.
inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 240;

class SdlVideo {
 public:
  SdlVideo() = default;
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // What the window draws around the program's frame (the adults' strip
  // and the break card): `rows` more logical rows under the frame, and a
  // drawing made after the frame on every draw. Set before opening.
  void SetSurround(int rows, std::function<void(SDL_Renderer*)> draw) {
    rows_below_ = rows;
    draw_surround_ = std::move(draw);
  }

  // Opens the window at scale x (320 x 240); scale 0 picks the largest
  // that fits the desktop, up to 3. Returns an explanation on failure.
  std::string Open(int scale, bool fullscreen);
  // Opens it for a child at the keyboard instead: full screen, keyboard
  // and mouse held by the window, no mouse cursor.
  std::string OpenKiosk();

  // The display memory as last drawn.
  const uint8_t* Shown() const { return shown_.data(); }
  // Decodes the rows of the display memory that differ from the picture
  // last drawn and draws the picture.
  void Present(const uint8_t* video);
  // Draws the last picture again, bars and all (after the window was
  // uncovered or resized).
  void Redraw();
  // The picture's rectangle in the coordinates of the window's mouse
  // events, which SDL gives in the renderer's logical size (the 320 x 240
  // frame at its top, the surround's rows under it).
  SDL_Rect PictureInEvents() const { return {0, 0, kFrameWidth, kFrameHeight}; }
  // Between a window and desktop full screen.
  void ToggleFullscreen();
  SDL_Window* window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::string Create(Uint32 flags, int width, int height);
  void Draw();

  // The software renderer keeps the window's picture between frames, so
  // the black bars around the frame need drawing only after a redraw;
  // other renderers start every frame from nothing.
  bool keeps_picture_ = false;
  int rows_below_ = 0;
  std::function<void(SDL_Renderer*)> draw_surround_;
  bool bars_drawn_ = false;
  std::array<uint32_t, 4> colours_{};  // in the texture's pixel format
  std::array<uint8_t, kVideoBytes> shown_{};
};

}  // namespace bj::platform
