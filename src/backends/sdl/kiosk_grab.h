// SPDX-License-Identifier: GPL-3.0-or-later
// Kiosk mode's hold on the keyboard and the mouse, kept for as long as the
// program runs. SDL lets both grabs go when another window takes the
// focus (a dialog that pops up) and asks for the keyboard only once at
// start (another client may hold it then); either way the child could
// switch desktops or iconify the window. Here the grabs are taken again,
// directly from the X server so that its answer is known, whenever they
// may have been lost, and tried again until held; the window is raised
// once they are.
#pragma once

#include <SDL.h>

#include <chrono>

namespace bj::platform {

class KioskGrab {
 public:
  using Clock = std::chrono::steady_clock;

  explicit KioskGrab(SDL_Window* window);

  // Focus lost, window hidden or minimized: the grabs may be gone.
  void OnWindowEvent(const SDL_WindowEvent& event);
  // Called often from the event loop; does something at most every
  // kRetryEvery while the grabs are not held, every kCheckEvery while
  // they are.
  void Service(Clock::time_point now);
  // When Service next has something to do: a sleep of the host ends by
  // then, so that grabs another client let go are taken in time.
  Clock::time_point NextServiceAt() const { return next_try_; }

  static constexpr auto kRetryEvery = std::chrono::milliseconds(100);
  static constexpr auto kCheckEvery = std::chrono::seconds(1);

 private:
  bool TakeGrabs();

  SDL_Window* window_;
  bool held_ = false;
  Clock::time_point next_try_{};
};

}  // namespace bj::platform
