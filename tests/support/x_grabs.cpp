// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_grabs.h"
#include "support/every_layer.h"

#include <dlfcn.h>

#include <chrono>
#include <thread>

// Last: Xlib defines macros such as Bool and Status. Without its headers
// (a build without the window) nothing here is ever run.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
// Acts as a second X client through Xlib functions looked up at run time. The probes, the file
// drop and the desktop request each open a connection, do their work and close it again;
// KeyboardHolder keeps its connection, because a grab ends with the client that holds it. Load
// supplies the functions, and a missing library or display becomes an empty result, false or a
// holder that holds nothing. Without the Xlib headers the stubs at the end give the same answers.
#define BRAMBLEJOY_HAVE_XLIB 1
#endif

namespace bj::testing {

#ifdef BRAMBLEJOY_HAVE_XLIB
namespace {

// The types must match the real functions exactly, as dlsym cannot check them. Load fills either
// all of the pointers or none, so a caller has to test only the table it gets.
struct Xlib {
  Display* (*open)(const char*) = nullptr;
  int (*close)(Display*) = nullptr;
  Window (*root)(Display*) = nullptr;
  int (*grab_keyboard)(Display*, Window, Bool, int, int, Time) = nullptr;
  int (*ungrab_keyboard)(Display*, Time) = nullptr;
  int (*grab_pointer)(Display*, Window, Bool, unsigned, int, int, Window, Cursor, Time) = nullptr;
  int (*ungrab_pointer)(Display*, Time) = nullptr;
  int (*sync)(Display*, Bool) = nullptr;
  Atom (*intern)(Display*, const char*, Bool) = nullptr;
  Window (*create_window)(Display*, Window, int, int, unsigned, unsigned, unsigned, unsigned long,
                          unsigned long) = nullptr;
  int (*destroy_window)(Display*, Window) = nullptr;
  int (*set_selection_owner)(Display*, Atom, Window, Time) = nullptr;
  Status (*send_event)(Display*, Window, Bool, long, XEvent*) = nullptr;
  int (*pending)(Display*) = nullptr;
  int (*next_event)(Display*, XEvent*) = nullptr;
  int (*change_property)(Display*, Window, Atom, Atom, int, int, const unsigned char*,
                         int) = nullptr;
};

template <typename F>
bool Find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
  return out != nullptr;
}

// The first call looks everything up and later calls reuse the result, a failure included. The
// library is never closed, since the pointers would dangle. The caller gets null unless every
// symbol was found: a default Xlib has a null `open`.
const Xlib* Load() {
  static const Xlib x = [] {
    Xlib x;
    void* l = dlopen("libX11.so.6", RTLD_NOW);
    if (!l || !Find(l, "XOpenDisplay", x.open) || !Find(l, "XCloseDisplay", x.close) ||
        !Find(l, "XDefaultRootWindow", x.root) || !Find(l, "XGrabKeyboard", x.grab_keyboard) ||
        !Find(l, "XUngrabKeyboard", x.ungrab_keyboard) ||
        !Find(l, "XGrabPointer", x.grab_pointer) || !Find(l, "XUngrabPointer", x.ungrab_pointer) ||
        !Find(l, "XSync", x.sync) || !Find(l, "XInternAtom", x.intern) ||
        !Find(l, "XCreateSimpleWindow", x.create_window) ||
        !Find(l, "XDestroyWindow", x.destroy_window) ||
        !Find(l, "XSetSelectionOwner", x.set_selection_owner) ||
        !Find(l, "XSendEvent", x.send_event) || !Find(l, "XPending", x.pending) ||
        !Find(l, "XNextEvent", x.next_event) || !Find(l, "XChangeProperty", x.change_property)) {
      return Xlib{};
    }
    return x;
  }();
  return x.open ? &x : nullptr;
}

}  // namespace

// Tries a real grab on the root window and gives it back at once; any refusal counts as not free.
// For that moment this client does hold the keyboard, so a program that tries to grab it just then
// can be refused.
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

bool DropFile(const std::string& display, unsigned long window, const std::string& path) {
  const Xlib* x = Load();
  Display* d = x ? x->open(display.c_str()) : nullptr;
  if (!d) return false;
  const Window source = x->create_window(d, x->root(d), 0, 0, 1, 1, 0, 0, 0);
  const Atom selection = x->intern(d, "XdndSelection", False);
  const Atom uri_list = x->intern(d, "text/uri-list", False);
  x->set_selection_owner(d, selection, source, CurrentTime);
  // The source window goes first in each message, so that the window knows whom to answer. With an
  // empty event mask the server sends the event to the client that created `window`.
  const auto tell = [&](const char* message, long l1, long l2, long l3, long l4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = x->intern(d, message, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(source);
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    x->send_event(d, window, False, NoEventMask, &e);
  };
  // Version 5, one type offered; over the middle of the window; dropped.
  tell("XdndEnter", 5L << 24, static_cast<long>(uri_list), 0, 0);
  // x sits in the high 16 bits and y in the low ones, so (100 << 16) | 100 = 6553700 is the point
  // (100, 100).
  tell("XdndPosition", 0, (100L << 16) | 100, CurrentTime,
       static_cast<long>(x->intern(d, "XdndActionCopy", False)));
  tell("XdndDrop", 0, CurrentTime, 0, 0);
  x->sync(d, False);
  // The window asks for the file's name through the selection, then says
  // it has taken the drop: from then on the file is queued before any key
  // typed after it.
  const std::string uri = "file://" + path + "\r\n";
  const Atom finished = x->intern(d, "XdndFinished", False);
  bool asked = false;
  bool done = false;
  for (int waited = 0; !done && waited < 500; ++waited) {
    // XNextEvent blocks on an empty queue, so XPending must be asked first or the limit could not
    // end the wait.
    while (!done && x->pending(d) > 0) {
      XEvent e;
      x->next_event(d, &e);
      // A finish counts only after the name has been asked for; one that comes earlier leaves
      // `done` false.
      if (e.type == ClientMessage && e.xclient.message_type == finished) done = asked;
      if (e.type != SelectionRequest) continue;
      const XSelectionRequestEvent& request = e.xselectionrequest;
      x->change_property(d, request.requestor, request.property, request.target, 8, PropModeReplace,
                         reinterpret_cast<const unsigned char*>(uri.data()),
                         static_cast<int>(uri.size()));
      // Sent after the property is written, as this tells the window to read it. The request's own
      // fields are echoed so that it can match the answer.
      XEvent reply{};
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = request.requestor;
      reply.xselection.selection = request.selection;
      reply.xselection.target = request.target;
      reply.xselection.property = request.property;
      reply.xselection.time = request.time;
      x->send_event(d, request.requestor, False, NoEventMask, &reply);
      x->sync(d, False);
      asked = true;
    }
    if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  x->destroy_window(d, source);
  x->close(d);
  return done;
}

// The two substructure masks route the event to the client that manages the root window, and l[0]
// = 1 asks for the mode to be switched on. True means that the event was sent, not that a window
// manager acted on it.
bool ShowDesktop(const std::string& display) {
  const Xlib* x = Load();
  Display* d = x ? x->open(display.c_str()) : nullptr;
  if (!d) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = x->root(d);
  event.xclient.message_type = x->intern(d, "_NET_SHOWING_DESKTOP", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;
  const bool sent = x->send_event(d, x->root(d), False,
                                  SubstructureRedirectMask | SubstructureNotifyMask, &event) != 0;
  x->sync(d, False);
  x->close(d);
  return sent;
}

// A refused grab still keeps the connection, so holding() is what tells the outcome; Release
// closes it in either case.
KeyboardHolder::KeyboardHolder(const std::string& display) {
  const Xlib* x = Load();
  Display* d = x ? x->open(display.c_str()) : nullptr;
  if (!d) return;
  display_ = d;
  holding_ = x->grab_keyboard(d, x->root(d), False, GrabModeAsync, GrabModeAsync, CurrentTime) ==
             GrabSuccess;
}

// Clearing display_ makes a second call do nothing, so the destructor may follow an explicit
// Release.
void KeyboardHolder::Release() {
  if (!display_) return;
  const Xlib* x = Load();
  auto* d = static_cast<Display*>(display_);
  x->ungrab_keyboard(d, CurrentTime);
  // Waits until the server has handled the ungrab, so others can take the keyboard once this
  // returns.
  x->sync(d, False);
  x->close(d);
  display_ = nullptr;
  holding_ = false;
}

KeyboardHolder::~KeyboardHolder() {
  Release();
}

#else
bool ShowDesktop(const std::string&) {
  return false;
}
bool DropFile(const std::string&, unsigned long, const std::string&) {
  return false;
}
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
