// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/kiosk_grab.h"
#include "backends/sdl/sdl_names.h"

#include "backends/sdl/x11_calls.h"

namespace bj::sdl {

#if BRAMBLEJOY_HAVE_XLIB && defined(SDL_VIDEO_DRIVER_X11)
// Keeps the keyboard and pointer grabbed for one window. held_ says whether the last attempt got
// both grabs, and next_try_ is the earliest time Service acts again. Event handlers only mark the
// grabs lost; the asking is left to Service, which brings back a window that is not viewable and
// otherwise takes the grabs. On X11 the requests go straight to the server through X11Calls,
// elsewhere through SDL's window functions.
#define BRAMBLEJOY_KIOSK_X11 1
namespace {

// A message to the window manager, as the window-manager hints ask for
// (_NET_SHOWING_DESKTOP, _NET_ACTIVE_WINDOW).
void AskWindowManager(const X11Calls& x11, Display* display, Window window, const char* what,
                      long first) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = x11.intern_atom(display, what, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = CurrentTime;
  // Sent to the root window with the substructure masks, because that is where a window manager
  // listens. It is a request only: nothing here waits to see whether it was granted.
  x11.send_event(display, x11.default_root_window(display), False,
                 SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool ShowingDesktop(const X11Calls& x11, Display* display) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom atom = x11.intern_atom(display, "_NET_SHOWING_DESKTOP", False);
  const bool read =
      x11.get_window_property(display, x11.default_root_window(display), atom, 0, 1, False,
                              XA_CARDINAL, &type, &format, &count, &after, &data) == Success;
  // Xlib returns format 32 data as an array of long, even where long has 64 bits, hence the cast.
  // A property that does not exist leaves format and count at 0 and reads as not showing.
  const bool showing =
      read && data && format == 32 && count == 1 && *reinterpret_cast<const long*>(data) != 0;
  // Xlib allocated the data, so it is freed even when the checks above refused it.
  if (data) x11.free(data);
  return showing;
}

}  // namespace
#endif

KioskGrab::KioskGrab(SDL_Window* window) : window_(window) {
  // SDL wants the version filled in before it is asked for the window's details. If the call
  // fails, the unknown subsystem makes OnX11 false and the SDL paths are used.
  SDL_VERSION(&info_.version);
  if (window_ && !SDL_GetWindowWMInfo(window_, &info_)) info_.subsystem = SDL_SYSWM_UNKNOWN;
  if (OnX11()) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool KioskGrab::OnX11() const {
#if BRAMBLEJOY_KIOSK_X11
  return window_ && info_.subsystem == SDL_SYSWM_X11 && X11();
#else
  return false;
#endif
}

void KioskGrab::Lost() {
  held_ = false;
  // The clock's zero point is already past, so the next Service tries at once instead of waiting
  // out an earlier delay.
  next_try_ = {};
}

void KioskGrab::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      Lost();
      break;
    default:
      break;
  }
}

void KioskGrab::OnSystemEvent(const SDL_SysWMmsg& message) {
#if BRAMBLEJOY_KIOSK_X11
  if (message.subsystem != SDL_SYSWM_X11 || !OnX11()) return;
  const XEvent& event = message.msg.x11.event;
  switch (event.type) {
    case UnmapNotify:
      if (event.xunmap.window == info_.info.x11.window) Lost();
      break;
    case FocusIn:
    case FocusOut:
      // A grab began or ended elsewhere (another client's, or ours let
      // go): ours may be free to take, or gone.
      if (event.xfocus.mode == NotifyUngrab ||
          (event.type == FocusOut && event.xfocus.mode == NotifyGrab)) {
        Lost();
      }
      break;
    default:
      break;
  }
#else
  (void)message;
#endif
}

std::optional<KioskGrab::Clock::time_point> KioskGrab::NextServiceAt() const {
  if (held_ && OnX11()) return std::nullopt;
  return next_try_;
}

void KioskGrab::Service(Clock::time_point now) {
  // Off X11 held_ alone does not end the work: the grabs are asked for again whenever next_try_
  // comes due.
  if (!window_ || now < next_try_ || (held_ && OnX11())) return;
  if (!Viewable()) {
    BringBack();
    // The window manager acts in its own time, so the grabs are not tried in this call; a later
    // one, at least 100 ms on, looks again.
    held_ = false;
    next_try_ = now + kRetryEvery;
    return;
  }
  const bool was_held = held_;
  held_ = TakeGrabs();
  next_try_ = now + (held_ ? Clock::duration(kCheckEvery) : Clock::duration(kRetryEvery));
  // Raised only when the grabs go from lost to held, so that the repeated checks off X11 do not
  // raise the window every second.
  if (held_ && !was_held) SDL_RaiseWindow(window_);
}

bool KioskGrab::Viewable() const {
#if BRAMBLEJOY_KIOSK_X11
  if (OnX11()) {
    XWindowAttributes attributes{};
    // A return of 0 means the query failed and counts as not viewable. IsViewable also needs every
    // ancestor mapped, such as a window manager's frame.
    return X11()->get_window_attributes(info_.info.x11.display, info_.info.x11.window,
                                        &attributes) != 0 &&
           attributes.map_state == IsViewable;
  }
#endif
  const Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & SDL_WINDOW_SHOWN) && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void KioskGrab::BringBack() {
#if BRAMBLEJOY_KIOSK_X11
  if (OnX11()) {
    const X11Calls& x11 = *X11();
    Display* display = info_.info.x11.display;
    const Window window = info_.info.x11.window;
    if (ShowingDesktop(x11, display)) {
      AskWindowManager(x11, display, window, "_NET_SHOWING_DESKTOP", 0);
    }
    // As a pager asks (source 2), which focus-stealing rules let through;
    // the map de-iconifies under window managers that do not read it.
    AskWindowManager(x11, display, window, "_NET_ACTIVE_WINDOW", 2);
    x11.map_raised(display, window);
    // Xlib buffers requests; the flush sends them now without waiting for a reply.
    x11.flush(display);
    return;
  }
#endif
  SDL_RestoreWindow(window_);
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

bool KioskGrab::TakeGrabs() {
#if BRAMBLEJOY_KIOSK_X11
  if (OnX11()) {
    // Asking again for a grab this client holds is harmless; the answer
    // says whether another client holds it instead.
    const X11Calls& x11 = *X11();
    Display* display = info_.info.x11.display;
    const Window window = info_.info.x11.window;
    const int keyboard =
        x11.grab_keyboard(display, window, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    const unsigned int pointer_events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    // Naming the window a second time confines the pointer to it.
    const int pointer = x11.grab_pointer(display, window, True, pointer_events, GrabModeAsync,
                                         GrabModeAsync, window, None, CurrentTime);
    // One grab without the other counts as lost, and both are asked for again at the next retry.
    return keyboard == GrabSuccess && pointer == GrabSuccess;
  }
#endif
  // Elsewhere SDL's own request is all there is, and its answer is not
  // known: ask again at every check.
  SDL_SetWindowKeyboardGrab(window_, SDL_TRUE);
  SDL_SetWindowMouseGrab(window_, SDL_TRUE);
  return SDL_GetWindowKeyboardGrab(window_) && SDL_GetWindowMouseGrab(window_);
}

}  // namespace bj::sdl
