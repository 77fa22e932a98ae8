// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/sdl_video.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "backends/sdl/title_notice.h"
#include "platform/palette.h"
#include "support/translate.h"

namespace bj::platform {
namespace {

constexpr int kLargestFittedScale = 3;

// The window's own pixel format when it is one the frame can be written
// in directly (32 bits, no alpha), so that drawing it is a plain copy.
Uint32 TextureFormat(SDL_Window* window) {
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  if (format != SDL_PIXELFORMAT_UNKNOWN && SDL_BITSPERPIXEL(format) == 24 &&
      SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_ALPHA(format) &&
      !SDL_ISPIXELFORMAT_INDEXED(format)) {
    return format;
  }
  return SDL_PIXELFORMAT_RGB888;
}

int FittedScale(int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  // Leave room for the window's frame and title bar.
  const int across = (usable.w - 32) / kFrameWidth;
  const int down = (usable.h - 64) / height;
  return std::clamp(std::min(across, down), 1, kLargestFittedScale);
}

}  // namespace

SdlVideo::~SdlVideo() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

std::string SdlVideo::Open(int scale, bool fullscreen) {
  const int height = kFrameHeight + rows_below_;
  if (scale == 0) scale = FittedScale(height);
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return Create(flags, kFrameWidth * scale, height * scale);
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
  if (!window_) return Formatted(_("cannot open a window: %s"), SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kFrameWidth, kFrameHeight + rows_below_);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) return Formatted(_("cannot draw in the window: %s"), SDL_GetError());
  // Whole multiples of the 4:3 frame, centred, with black bars around.
  SDL_RenderSetLogicalSize(renderer_, kFrameWidth, kFrameHeight + rows_below_);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  SDL_RendererInfo info{};
  keeps_picture_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                   std::strcmp(info.name, "software") == 0;
  const Uint32 format = TextureFormat(window_);
  texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                               kScreenHeight);
  if (!texture_) return Formatted(_("cannot make the screen picture: %s"), SDL_GetError());
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  SDL_PixelFormat* mapping = SDL_AllocFormat(format);
  if (!mapping) return Formatted(_("cannot make the screen picture: %s"), SDL_GetError());
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    colours_[i] = SDL_MapRGB(mapping, kPalette[i].r, kPalette[i].g, kPalette[i].b);
  }
  SDL_FreeFormat(mapping);
  // The screen starts black, as the display memory does.
  const std::vector<uint32_t> black(std::size_t{kScreenWidth} * kScreenHeight, colours_[0]);
  SDL_UpdateTexture(texture_, nullptr, black.data(), kScreenWidth * sizeof(uint32_t));
  Redraw();
  // Characters come from the layout's text as well as from key codes.
  SDL_StartTextInput();
  return {};
}

void SdlVideo::Present(const uint8_t* video) {
  int first = kScreenHeight;
  int last = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    if (std::memcmp(video + LineOffset(y), shown_.data() + LineOffset(y), kLineBytes) == 0)
      continue;
    first = std::min(first, y);
    last = y;
  }
  // The same picture again (a page shown over its own copy) needs nothing.
  if (last < 0) return;
  {
    const SDL_Rect rows{0, first, kScreenWidth, last - first + 1};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &rows, &pixels, &pitch) == 0) {
      for (int y = first; y <= last; ++y) {
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + (y - first) * pitch);
        DecodeLine(video + LineOffset(y), colours_, out);
      }
      SDL_UnlockTexture(texture_);
    }
    std::memcpy(shown_.data(), video, shown_.size());
  }
  Draw();
}

void SdlVideo::Redraw() {
  bars_drawn_ = false;
  Draw();
}

void SdlVideo::Draw() {
  if (!keeps_picture_ || !bars_drawn_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    bars_drawn_ = true;
  }
  const SDL_Rect frame{0, 0, kFrameWidth, kFrameHeight};
  SDL_RenderCopy(renderer_, texture_, nullptr, &frame);
  if (draw_surround_) draw_surround_(renderer_);
  SDL_RenderPresent(renderer_);
}

void SdlVideo::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Redraw();
}

}  // namespace bj::platform
