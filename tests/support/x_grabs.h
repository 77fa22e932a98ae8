// SPDX-License-Identifier: GPL-3.0-or-later
// Another client on a private X server, as tests need one: to see who
// holds the keyboard and the mouse (X gives each grab to one client at a
// time, so a grab that succeeds here means the program does not hold it),
// and to drop a file on a window.
#pragma once

#include <optional>
#include <string>

namespace bj::testing {

// Whether another client on `display` can take the keyboard (or the
// mouse); nothing when libX11 or the display cannot be reached.
std::optional<bool> KeyboardIsFree(const std::string& display);
std::optional<bool> PointerIsFree(const std::string& display);

// Drops `path` on `window` as a file manager does (the drag-and-drop
// protocol, offering it as a file URI) and waits for the window to say it
// has taken it; false when it did not within 5 s.
bool DropFile(const std::string& display, unsigned long window, const std::string& path);

// Asks the window manager to show the desktop (_NET_SHOWING_DESKTOP), as
// a panel's button does; false when the request could not be sent.
bool ShowDesktop(const std::string& display);

// A client that holds the keyboard of `display` until Release or its end.
class KeyboardHolder {
 public:
  explicit KeyboardHolder(const std::string& display);
  ~KeyboardHolder();
  KeyboardHolder(const KeyboardHolder&) = delete;
  KeyboardHolder& operator=(const KeyboardHolder&) = delete;

  bool holding() const { return holding_; }
  void Release();

 private:
  void* display_ = nullptr;
  bool holding_ = false;
};

}  // namespace bj::testing
