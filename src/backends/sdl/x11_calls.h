// SPDX-License-Identifier: GPL-3.0-or-later
// The few Xlib calls the window makes itself, reached through dlopen as
// SDL reaches libX11: the program needs no X library to start, and finds
// none on a machine without X (the calls are then absent).
#pragma once

#include "backends/sdl/sdl_names.h"

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define BRAMBLEJOY_HAVE_XLIB 1
#if __has_include(<X11/extensions/XShm.h>)
#include <X11/extensions/XShm.h>
#define BRAMBLEJOY_HAVE_XSHM 1
#endif
#endif

namespace bj::sdl {

#if BRAMBLEJOY_HAVE_XLIB
struct X11Calls {
  XErrorHandler (*set_error_handler)(XErrorHandler) = nullptr;
  int (*grab_keyboard)(Display*, Window, Bool, int, int, Time) = nullptr;
  int (*grab_pointer)(Display*, Window, Bool, unsigned int, int, int, Window, Cursor,
                      Time) = nullptr;
  // For bringing the kiosk's window back when another program hid it.
  Status (*get_window_attributes)(Display*, Window, XWindowAttributes*) = nullptr;
  Atom (*intern_atom)(Display*, const char*, Bool) = nullptr;
  Status (*send_event)(Display*, Window, Bool, long, XEvent*) = nullptr;
  int (*get_window_property)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                             unsigned long*, unsigned long*, unsigned char**) = nullptr;
  int (*free)(void*) = nullptr;
  int (*map_raised)(Display*, Window) = nullptr;
  int (*flush)(Display*) = nullptr;
  Window (*default_root_window)(Display*) = nullptr;
  // For the window's shared-memory picture.
  int (*sync)(Display*, Bool) = nullptr;
  GC (*create_gc)(Display*, Drawable, unsigned long, XGCValues*) = nullptr;
  int (*free_gc)(Display*, GC) = nullptr;
};

// Loaded once; null when libX11 is not there.
const X11Calls* X11();

#if BRAMBLEJOY_HAVE_XSHM
// The shared-memory calls of libXext.
struct X11ShmCalls {
  Bool (*query_extension)(Display*) = nullptr;
  XImage* (*create_image)(Display*, Visual*, unsigned int, int, char*, XShmSegmentInfo*,
                          unsigned int, unsigned int) = nullptr;
  Bool (*attach)(Display*, XShmSegmentInfo*) = nullptr;
  Bool (*detach)(Display*, XShmSegmentInfo*) = nullptr;
  Bool (*put_image)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned int, unsigned int,
                    Bool) = nullptr;
};

// Loaded once; null when libXext is not there.
const X11ShmCalls* X11Shm();
#endif
#endif

}  // namespace bj::sdl
