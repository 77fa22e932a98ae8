// SPDX-License-Identifier: GPL-3.0-or-later
// Kiosk mode's hold on the keyboard and the mouse, kept for as long as the
// program runs. SDL lets both grabs go when another window takes the
// focus (a dialog that pops up) and asks for the keyboard only once at
// start (another client may hold it then); X lets them go when the window
// stops being viewable (another program minimises or unmaps it, a panel
// shows the desktop). Either way the child could switch desktops.
//
// The grabs are taken again on the events that lose them: the focus lost,
// the window hidden or minimised, another client's grab ending. A window
// that is not viewable is first brought back (the desktop shown no more,
// the window restored, mapped and raised), since a grab on it cannot
// succeed. While a grab is known lost it is asked for again every
// kRetryEvery until held; while both are held nothing is asked at all.
#pragma once

#include "backends/sdl/sdl_names.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <chrono>
#include <optional>

namespace bj::sdl {

class KioskGrab {
 public:
  using Clock = std::chrono::steady_clock;

  // Turns on the window system's own events, which tell when another
  // client's grab ends.
  explicit KioskGrab(SDL_Window* window);

  // Focus lost, window hidden or minimized: the grabs may be gone.
  void OnWindowEvent(const SDL_WindowEvent& event);
  // The window system's event behind an SDL_SYSWMEVENT.
  void OnSystemEvent(const SDL_SysWMmsg& message);
  // Called from the event loop; asks for the grabs when they are lost and
  // their retry is due.
  void Service(Clock::time_point now);
  // When Service next has something to do; nothing while the grabs are
  // held (on X, where their loss is told by events).
  std::optional<Clock::time_point> NextServiceAt() const;

  static constexpr auto kRetryEvery = std::chrono::milliseconds(100);
  // Where the answer to a grab is not known (not X): asked again this often.
  static constexpr auto kCheckEvery = std::chrono::seconds(1);

 private:
  void Lost();
  // True on X, where this asks the server itself.
  bool OnX11() const;
  bool Viewable() const;
  void BringBack();
  bool TakeGrabs();

  SDL_Window* window_;
  SDL_SysWMinfo info_{};
  bool held_ = false;
  Clock::time_point next_try_{};
};

}  // namespace bj::sdl
