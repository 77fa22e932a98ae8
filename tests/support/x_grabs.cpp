// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_grabs.h"

#include <dlfcn.h>

// Last: Xlib defines macros such as Bool and Status. Without its headers
// (a build without the window) nothing here is ever run.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#define BRAMBLEJOY_HAVE_XLIB 1
#endif

namespace bj::testing {

#ifdef BRAMBLEJOY_HAVE_XLIB
namespace {

struct Xlib {
  Display* (*open)(const char*) = nullptr;
  int (*close)(Display*) = nullptr;
  Window (*root)(Display*) = nullptr;
  int (*grab_keyboard)(Display*, Window, Bool, int, int, Time) = nullptr;
  int (*ungrab_keyboard)(Display*, Time) = nullptr;
  int (*grab_pointer)(Display*, Window, Bool, unsigned, int, int, Window, Cursor, Time) = nullptr;
  int (*ungrab_pointer)(Display*, Time) = nullptr;
  int (*sync)(Display*, Bool) = nullptr;
};

template <typename F>
bool Find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
  return out != nullptr;
}

const Xlib* Load() {
  static const Xlib x = [] {
    Xlib x;
    void* l = dlopen("libX11.so.6", RTLD_NOW);
    if (!l || !Find(l, "XOpenDisplay", x.open) || !Find(l, "XCloseDisplay", x.close) ||
        !Find(l, "XDefaultRootWindow", x.root) || !Find(l, "XGrabKeyboard", x.grab_keyboard) ||
        !Find(l, "XUngrabKeyboard", x.ungrab_keyboard) ||
        !Find(l, "XGrabPointer", x.grab_pointer) || !Find(l, "XUngrabPointer", x.ungrab_pointer) ||
        !Find(l, "XSync", x.sync)) {
      return Xlib{};
    }
    return x;
  }();
  return x.open ? &x : nullptr;
}

}  // namespace

std::optional<bool> KeyboardIsFree(const std::string& display) {
  const Xlib* x = Load();
  Display* d = x ? x->open(display.c_str()) : nullptr;
  if (!d) return std::nullopt;
  const int result =
      x->grab_keyboard(d, x->root(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
  if (result == GrabSuccess) x->ungrab_keyboard(d, CurrentTime);
  x->close(d);
  return result == GrabSuccess;
}

std::optional<bool> PointerIsFree(const std::string& display) {
  const Xlib* x = Load();
  Display* d = x ? x->open(display.c_str()) : nullptr;
  if (!d) return std::nullopt;
  const int result = x->grab_pointer(d, x->root(d), False, ButtonPressMask, GrabModeAsync,
                                     GrabModeAsync, None, None, CurrentTime);
  if (result == GrabSuccess) x->ungrab_pointer(d, CurrentTime);
  x->close(d);
  return result == GrabSuccess;
}

KeyboardHolder::KeyboardHolder(const std::string& display) {
  const Xlib* x = Load();
  Display* d = x ? x->open(display.c_str()) : nullptr;
  if (!d) return;
  display_ = d;
  holding_ = x->grab_keyboard(d, x->root(d), False, GrabModeAsync, GrabModeAsync, CurrentTime) ==
             GrabSuccess;
}

void KeyboardHolder::Release() {
  if (!display_) return;
  const Xlib* x = Load();
  auto* d = static_cast<Display*>(display_);
  x->ungrab_keyboard(d, CurrentTime);
  x->sync(d, False);
  x->close(d);
  display_ = nullptr;
  holding_ = false;
}

KeyboardHolder::~KeyboardHolder() {
  Release();
}

#else
std::optional<bool> KeyboardIsFree(const std::string&) {
  return std::nullopt;
}
std::optional<bool> PointerIsFree(const std::string&) {
  return std::nullopt;
}
KeyboardHolder::KeyboardHolder(const std::string&) {}
KeyboardHolder::~KeyboardHolder() {}
void KeyboardHolder::Release() {}
#endif

}  // namespace bj::testing
