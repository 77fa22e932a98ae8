// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/kiosk_grab.h"

#include <SDL_syswm.h>

#include "backends/sdl/x11_calls.h"

namespace bj::platform {

KioskGrab::KioskGrab(SDL_Window* window) : window_(window) {}

void KioskGrab::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      held_ = false;
      next_try_ = {};
      break;
    default:
      break;
  }
}

void KioskGrab::Service(Clock::time_point now) {
  if (!window_ || now < next_try_) return;
  const bool was_held = held_;
  held_ = TakeGrabs();
  next_try_ = now + (held_ ? Clock::duration(kCheckEvery) : Clock::duration(kRetryEvery));
  if (held_ && !was_held) SDL_RaiseWindow(window_);
}

bool KioskGrab::TakeGrabs() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
#if BRAMBLEJOY_HAVE_XLIB && defined(SDL_VIDEO_DRIVER_X11)
  const X11Calls* x11 = X11();
  if (x11 && SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
    // Asking again for a grab this client holds is harmless; the answer
    // says whether another client holds it instead.
    Display* display = info.info.x11.display;
    const Window window = info.info.x11.window;
    const int keyboard =
        x11->grab_keyboard(display, window, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    const unsigned int pointer_events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    const int pointer = x11->grab_pointer(display, window, True, pointer_events, GrabModeAsync,
                                          GrabModeAsync, window, None, CurrentTime);
    return keyboard == GrabSuccess && pointer == GrabSuccess;
  }
#endif
  // Elsewhere SDL's own request is all there is, and its answer is not
  // known: ask again at every check.
  SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
  SDL_SetWindowMouseGrab(window_, SDL_TRUE);
  return SDL_GetWindowKeyboardGrab(window_) && SDL_GetWindowMouseGrab(window_);
}

}  // namespace bj::platform
