// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/x11_calls.h"

#include <dlfcn.h>

namespace bj::platform {

#if BRAMBLEJOY_HAVE_XLIB
namespace {

// Load opens libX11 and fetches each function through Find; X11 does this on its first call and
// keeps the table. It is all or nothing: one missing function gives an empty table, so callers
// test only X11's pointer and not each entry.
template <typename F>
bool Find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
  return out != nullptr;
}

X11Calls Load() {
  X11Calls calls;
  // The same library SDL opens, so both share one error handler.
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
  if (!library || !Find(library, "XSetErrorHandler", calls.set_error_handler) ||
      !Find(library, "XGrabKeyboard", calls.grab_keyboard) ||
      !Find(library, "XGrabPointer", calls.grab_pointer) ||
      !Find(library, "XGetWindowAttributes", calls.get_window_attributes) ||
      !Find(library, "XInternAtom", calls.intern_atom) ||
      !Find(library, "XSendEvent", calls.send_event) ||
      !Find(library, "XGetWindowProperty", calls.get_window_property) ||
      !Find(library, "XFree", calls.free) || !Find(library, "XMapRaised", calls.map_raised) ||
      !Find(library, "XFlush", calls.flush) ||
      !Find(library, "XDefaultRootWindow", calls.default_root_window)) {
    return {};
  }
  return calls;
}

}  // namespace

const X11Calls* X11() {
  // The library is not closed again, so the function pointers stay valid.
  static const X11Calls calls = Load();
  // One entry can stand for the whole table, because Load returns it either full or empty.
  return calls.set_error_handler ? &calls : nullptr;
}
#endif

}  // namespace bj::platform
