// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/sdl_video.h"
#include "backends/sdl/sdl_names.h"

#include <algorithm>
#include <cstring>

#include "backends/sdl/title_notice.h"
#include "platform/palette.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

constexpr int kLargestFittedScale = 3;
// Changed rows closer than this are sent as one band, and within a band
// the changed columns in blocks of kBlockBytes of display memory (32
// pixels): each part sent is one request to the display.
constexpr int kBandGap = 8;
constexpr int kMostBands = 16;
constexpr int kBlockBytes = 8;
constexpr int kBlocks = static_cast<int>(kLineBytes) / kBlockBytes;
constexpr int kMostParts = kMostBands * (kBlocks + 1) / 2;

int FittedScale(int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  // Leave room for the window's frame and title bar.
  const int across = (usable.w - 32) / kFrameWidth;
  const int down = (usable.h - 64) / height;
  return std::clamp(std::min(across, down), 1, kLargestFittedScale);
}

// The blocks of line y that differ between two copies of display memory,
// one bit each (bit i for bytes i * kBlockBytes on).
unsigned ChangedBlocks(const uint8_t* video, const uint8_t* shown, int y) {
  const uint8_t* a = video + LineOffset(y);
  const uint8_t* b = shown + LineOffset(y);
  if (std::memcmp(a, b, kLineBytes) == 0) return 0;
  unsigned blocks = 0;
  for (int i = 0; i < kBlocks; ++i) {
    if (std::memcmp(a + i * kBlockBytes, b + i * kBlockBytes, kBlockBytes) != 0) blocks |= 1u << i;
  }
  return blocks;
}

}  // namespace

SdlVideo::~SdlVideo() {
  shm_.reset();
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
  // The window's surface in the display's own memory (shared memory on X),
  // not one kept by a graphics card's renderer: a 320 x 200 picture drawn
  // only where it changes needs no graphics card, and starts faster.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) return Formatted(_("cannot open a window: %s"), SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kFrameWidth, kFrameHeight + rows_below_);
  if (!WindowSurface()) {
    return Formatted(_("cannot draw in the window: %s"), SDL_GetError());
  }
  // The screen starts black, as the display memory does.
  Redraw();
  // Characters come from the layout's text as well as from key codes.
  SDL_StartTextInput();
  return {};
}

SDL_Surface* SdlVideo::WindowSurface() {
  if (try_shm_) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (!shm_ || shm_->surface()->w != width || shm_->surface()->h != height) {
      shm_.reset();
      shm_ = X11ShmPicture::Make(window_, width, height);
      try_shm_ = shm_ != nullptr;
    }
    if (shm_) return shm_->surface();
  }
  return SDL_GetWindowSurface(window_);
}

bool SdlVideo::Send(const SDL_Rect* rects, int count) {
  if (shm_) {
    shm_->Send(rects, count);
    return true;
  }
  return SDL_UpdateWindowSurfaceRects(window_, rects, count) == 0;
}

bool SdlVideo::Layout() {
  SDL_Surface* surface = WindowSurface();
  if (!surface) return false;
  if (surface != surface_ || surface->w != surface_width_ || surface->h != surface_height_) {
    surface_ = surface;
    surface_width_ = surface->w;
    surface_height_ = surface->h;
    picture_ = FitPicture(surface->w, surface->h, rows_below_);
    for (std::size_t i = 0; i < colours_.size(); ++i) {
      colours_[i] = SDL_MapRGB(surface->format, kPalette[i].r, kPalette[i].g, kPalette[i].b);
    }
  }
  return picture_.scale > 0;
}

SDL_Rect SdlVideo::PictureInEvents() const {
  return {picture_.x, picture_.y, picture_.width, picture_.height};
}

SDL_Rect SdlVideo::DrawRows(const uint8_t* video, int first, int last, int left, int right) {
  const int bytes = surface_->format->BytesPerPixel;
  const int top = PictureRowTop(first, picture_.height);
  const int bottom = PictureRowTop(last + 1, picture_.height);
  const int from_x = left * 4;
  const int to_x = (right + 1) * 4;
  const int x = picture_.x + from_x * picture_.scale;
  const int width = (to_x - from_x) * picture_.scale;
  auto* origin = static_cast<uint8_t*>(surface_->pixels) +
                 static_cast<std::ptrdiff_t>(picture_.y) * surface_->pitch + x * bytes;
  const std::size_t span_bytes = static_cast<std::size_t>(width) * bytes;
  for (int y = first; y <= last; ++y) {
    const int from = PictureRowTop(y, picture_.height);
    const int to = PictureRowTop(y + 1, picture_.height);
    if (from == to) continue;
    DecodeLine(video + LineOffset(y), colours_, decoded_.data());
    uint8_t* out = origin + static_cast<std::ptrdiff_t>(from) * surface_->pitch;
    WidenRow(decoded_.data(), from_x, to_x, picture_.scale, bytes, out);
    for (int r = from + 1; r < to; ++r) {
      std::memcpy(origin + static_cast<std::ptrdiff_t>(r) * surface_->pitch, out, span_bytes);
    }
  }
  return {x, picture_.y + top, width, bottom - top};
}

void SdlVideo::Present(const uint8_t* video) {
  const SDL_Surface* before = surface_;
  const int before_width = surface_width_;
  const int before_height = surface_height_;
  if (!Layout()) return;
  if (covered_ && covered_()) {
    // Under the break card: what changes is drawn when the card goes.
    std::memcpy(shown_.data(), video, shown_.size());
    return;
  }
  if (surface_ != before || surface_width_ != before_width || surface_height_ != before_height) {
    // A new surface (the window was resized) holds nothing yet.
    std::memcpy(shown_.data(), video, shown_.size());
    Redraw();
    return;
  }
  std::array<SDL_Rect, kMostParts> parts{};
  int count = 0;
  int bands = 0;
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  for (int y = 0; y < kScreenHeight;) {
    unsigned blocks = ChangedBlocks(video, shown_.data(), y);
    if (blocks == 0) {
      ++y;
      continue;
    }
    // A band: changed rows with gaps shorter than kBandGap (the last band
    // takes in all the rest once there are as many as may be sent), drawn
    // and sent in runs of the blocks changed in any of its rows.
    int last = y;
    for (int next = y + 1;
         next < kScreenHeight && (next - last <= kBandGap || bands == kMostBands - 1); ++next) {
      if (const unsigned more = ChangedBlocks(video, shown_.data(), next)) {
        blocks |= more;
        last = next;
      }
    }
    ++bands;
    for (int from = 0; from < kBlocks;) {
      if (!(blocks & (1u << from))) {
        ++from;
        continue;
      }
      int to = from;
      while (to + 1 < kBlocks && (blocks & (1u << (to + 1)))) ++to;
      parts[count++] = DrawRows(video, y, last, from * kBlockBytes, (to + 1) * kBlockBytes - 1);
      from = to + 1;
    }
    y = last + 1;
  }
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  // The same picture again (a page shown over its own copy) needs nothing.
  if (count == 0) return;
  std::memcpy(shown_.data(), video, shown_.size());
  if (!Send(parts.data(), count)) Redraw();
}

void SdlVideo::Redraw() {
  if (!Layout()) return;
  if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
  SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
  DrawRows(shown_.data(), 0, kScreenHeight - 1);
  if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  if (draw_surround_) draw_surround_(surface_, picture_);
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  Send(&whole, 1);
}

void SdlVideo::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Redraw();
}

}  // namespace bj::sdl
