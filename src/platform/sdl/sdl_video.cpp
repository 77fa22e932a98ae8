// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_video.h"

#include <algorithm>
#include <cstring>

#include "platform/palette.h"
#include "platform/sdl/title_notice.h"

namespace bj::platform {
namespace {

constexpr int kLargestFittedScale = 3;

int FittedScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  // Leave room for the window's frame and title bar.
  const int across = (usable.w - 32) / kFrameWidth;
  const int down = (usable.h - 64) / kFrameHeight;
  return std::clamp(std::min(across, down), 1, kLargestFittedScale);
}

}  // namespace

SdlVideo::~SdlVideo() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

std::string SdlVideo::Open(int scale, bool fullscreen) {
  if (scale == 0) scale = FittedScale();
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return Create(flags, kFrameWidth * scale, kFrameHeight * scale);
}

std::string SdlVideo::OpenKiosk() {
  // Made as large as the screen, so that the window covers it even where
  // nothing heeds the full-screen request (no window manager at all).
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || desktop.w < kFrameWidth ||
      desktop.h < kFrameHeight) {
    desktop.w = kFrameWidth * kLargestFittedScale;
    desktop.h = kFrameHeight * kLargestFittedScale;
  }
  const std::string error = Create(SDL_WINDOW_FULLSCREEN_DESKTOP, desktop.w, desktop.h);
  if (!error.empty()) return error;
  // With SDL_HINT_GRAB_KEYBOARD set, the desktop's own shortcuts (Super,
  // Alt+Tab, Alt+F4 in most window managers) come to the window instead.
  SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
  SDL_SetWindowMouseGrab(window_, SDL_TRUE);
  SDL_ShowCursor(SDL_DISABLE);
  return {};
}

std::string SdlVideo::Create(Uint32 flags, int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A 320 x 200 picture scaled up only when it changes needs no graphics
  // card: the software renderer starts faster and takes a tenth of the
  // memory of a GL context. SDL_RENDER_DRIVER in the environment still wins.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
  SDL_SetWindowMinimumSize(window_, kFrameWidth, kFrameHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return std::string("cannot draw in the window: ") + SDL_GetError();
  // Whole multiples of the 4:3 frame, centred, with black bars around.
  SDL_RenderSetLogicalSize(renderer_, kFrameWidth, kFrameHeight);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kScreenWidth, kScreenHeight);
  if (!texture_) return std::string("cannot make the screen picture: ") + SDL_GetError();
  pixels_.assign(std::size_t{kScreenWidth} * kScreenHeight, 0xFF000000u);
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), kScreenWidth * sizeof(uint32_t));
  Redraw();
  // Characters come from the layout's text as well as from key codes.
  SDL_StartTextInput();
  return {};
}

bool SdlVideo::Changed(const uint8_t* video) const {
  return std::memcmp(video, shown_.data(), shown_.size()) != 0;
}

void SdlVideo::Present(const uint8_t* video) {
  std::memcpy(shown_.data(), video, shown_.size());
  DecodeScreenArgb(video, pixels_.data());
  SDL_UpdateTexture(texture_, nullptr, pixels_.data(), kScreenWidth * sizeof(uint32_t));
  Redraw();
}

void SdlVideo::Redraw() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect frame{0, 0, kFrameWidth, kFrameHeight};
  SDL_RenderCopy(renderer_, texture_, nullptr, &frame);
  SDL_RenderPresent(renderer_);
}

void SdlVideo::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Redraw();
}

}  // namespace bj::platform
