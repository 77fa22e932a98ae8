// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/x11_calls.h"
#include "backends/sdl/sdl_names.h"

#include <dlfcn.h>

namespace bj::sdl {

#if BRAMBLEJOY_HAVE_XLIB
namespace {

// Opens libX11 and libXext at run time and fills a table of function pointers from each. Find
// looks up one symbol and takes the pointer's type from the field it fills; the loaders chain
// these lookups, and X11 and X11Shm keep each table and hand out its address, or null when loading
// failed.
template <typename F>
bool Find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
  return out != nullptr;
}

X11Calls Load() {
  X11Calls calls;
  // The same library SDL opens, so both share one error handler.
  void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
  // The chain stops at the first symbol that is missing, leaving the later fields null.
  if (!library || !Find(library, "XSetErrorHandler", calls.set_error_handler) ||
      !Find(library, "XGrabKeyboard", calls.grab_keyboard) ||
      !Find(library, "XGrabPointer", calls.grab_pointer) ||
      !Find(library, "XGetWindowAttributes", calls.get_window_attributes) ||
      !Find(library, "XInternAtom", calls.intern_atom) ||
      !Find(library, "XSendEvent", calls.send_event) ||
      !Find(library, "XGetWindowProperty", calls.get_window_property) ||
      !Find(library, "XFree", calls.free) || !Find(library, "XMapRaised", calls.map_raised) ||
      !Find(library, "XFlush", calls.flush) ||
      !Find(library, "XDefaultRootWindow", calls.default_root_window) ||
      !Find(library, "XSync", calls.sync) || !Find(library, "XCreateGC", calls.create_gc) ||
      !Find(library, "XFreeGC", calls.free_gc)) {
    // A partly filled table is dropped for an empty one, so callers need only one null check, on
    // the table itself.
    return {};
  }
  return calls;
}

#if BRAMBLEJOY_HAVE_XSHM
X11ShmCalls LoadShm() {
  X11ShmCalls calls;
  void* library = dlopen("libXext.so.6", RTLD_NOW | RTLD_GLOBAL);
  if (!library || !Find(library, "XShmQueryExtension", calls.query_extension) ||
      !Find(library, "XShmCreateImage", calls.create_image) ||
      !Find(library, "XShmAttach", calls.attach) || !Find(library, "XShmDetach", calls.detach) ||
      !Find(library, "XShmPutImage", calls.put_image)) {
    return {};
  }
  return calls;
}
#endif

}  // namespace

const X11Calls* X11() {
  // A static local is filled on the first call only, so a failed load is not tried again either.
  static const X11Calls calls = Load();
  return calls.set_error_handler ? &calls : nullptr;
}

#if BRAMBLEJOY_HAVE_XSHM
const X11ShmCalls* X11Shm() {
  static const X11ShmCalls calls = LoadShm();
  // Load results are all or nothing, so one field answers for the whole table.
  return calls.put_image ? &calls : nullptr;
}
#endif
#endif

}  // namespace bj::sdl
