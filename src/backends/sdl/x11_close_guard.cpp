// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/x11_close_guard.h"
#include "backends/sdl/sdl_names.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "backends/sdl/x11_calls.h"

#if BRAMBLEJOY_HAVE_XLIB
#include <X11/Xproto.h>
#endif

namespace bj::sdl {

#if BRAMBLEJOY_HAVE_XLIB
namespace {

// Xlib's handlers take no context: the one replaced has to be kept here.
XErrorHandler replaced_handler = nullptr;
// True while our handler is installed; both functions below go by it.
bool guarding = false;

// Both the error and the request must match; a BadWindow from another request still goes to the
// replaced handler. Returning lets Xlib carry on.
int ForgiveWakeUpOfClosedWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return replaced_handler ? replaced_handler(display, error) : 0;
}

}  // namespace

void GuardAgainstCloseRace() {
  const char* display = std::getenv("DISPLAY");
  const X11Calls* x11 = X11();
  // A second installation would save this handler as the one it replaced, and it would then call
  // itself without end.
  if (!display || !*display || !x11 || guarding) return;
  replaced_handler = x11->set_error_handler(&ForgiveWakeUpOfClosedWindow);
  guarding = true;
}

void KeepCloseGuardOnlyOnX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!guarding || (driver && std::string_view(driver) == "x11")) return;
  // X11() cannot be null here, since guarding is set only after it gave a table.
  X11()->set_error_handler(replaced_handler);
  guarding = false;
}

#else
void GuardAgainstCloseRace() {}
void KeepCloseGuardOnlyOnX11() {}
#endif

}  // namespace bj::sdl
