// SPDX-License-Identifier: GPL-3.0-or-later
// One kiosk per user session. The first kiosk takes the user's kiosk for
// this display; a second start finds it taken, knocks, and leaves; the
// first, hearing the knock, brings its window to the front.
//
// Only the user's own kiosks count. Where the session has a private
// runtime folder ($XDG_RUNTIME_DIR, the user's own, 0700) the kiosk is a
// lock file there and the knock a socket beside it, which no other account
// can reach. Without one, the kiosk is an abstract local socket, which any
// account can bind or connect to: a knock is believed only from a peer of
// this user (SO_PEERCRED), a second kiosk leaves only when the name's
// holder is this user's, and a name held by another account is ignored
// (the kiosk starts without the knock). Knocks are coalesced into at most
// a few raises a second and what the listener accepts is budgeted, so a
// flood of connections costs next to nothing and never fills the window's
// event queue; no message, of any length or content, ends the listener.
// On Windows the kiosk is a named mutex in the desktop session's own
// namespace (Local\) and the knock a named event beside it; both count
// only when this user owns them.
#pragma once

#include "backends/sdl/sdl_names.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <thread>

namespace bj::sdl {

class SingleKiosk {
 public:
  SingleKiosk() = default;
  ~SingleKiosk();
  SingleKiosk(const SingleKiosk&) = delete;
  SingleKiosk& operator=(const SingleKiosk&) = delete;

  // Takes the user's one kiosk. False when another kiosk of this user has
  // it: that one has been asked to come to the front.
  bool Claim();
  // From now on each knock comes as an SDL event of `event_type`.
  void Listen(Uint32 event_type);

 private:
#if defined(_WIN32)
  void* kiosk_ = nullptr;  // the session's named mutex, held while this kiosk runs
  void* knock_ = nullptr;  // the named event a second kiosk sets
  void* stop_ = nullptr;   // set to end the listener
#else
  bool ClaimInFolder(const std::string& folder, const std::string& display);
  bool ClaimAbstract(const std::string& display);
  // Starts listening on the bound `fd_`; closes it when that fails.
  void StartListening();

  int fd_ = -1;              // the knocks' listening socket
  int lock_fd_ = -1;         // the kiosk's lock, in the runtime folder
  int stop_fd_ = -1;         // written to end the listener
  std::string socket_path_;  // the knocks' socket in the runtime folder
#endif
  std::thread listener_;
};

// The runtime folder `xdg_runtime_dir` names when it is fit for the kiosk:
// an absolute path to a real folder (not a link) of this user's, which no
// one else may enter (mode 0700). Nothing otherwise.
std::optional<std::string> PrivateRuntimeFolder(const char* xdg_runtime_dir);

// The display this session shows on ($WAYLAND_DISPLAY, else $DISPLAY), as
// it goes into the kiosk's names.
std::string KioskDisplay();
// The abstract socket's name (without the leading NUL) for this user on
// `display`, used when there is no private runtime folder.
std::string KioskAbstractName(const std::string& display);

}  // namespace bj::sdl
