// SPDX-License-Identifier: GPL-3.0-or-later
// A short message in the window's title bar, where a parent at the window
// sees it (the program's screen belongs to the child's activities): for a
// few seconds, then the title is the program's name again.
#pragma once

#include "backends/sdl/sdl_names.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>

namespace bj::sdl {

inline constexpr const char* kWindowTitle = "Bramblejoy";

class TitleNotice {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kShownFor = std::chrono::seconds(8);

  explicit TitleNotice(SDL_Window* window) : window_(window) {}

  void Show(const std::string& message, Clock::time_point now);
  // Puts the name back once the message has been shown long enough.
  void Service(Clock::time_point now);

 private:
  SDL_Window* window_;
  std::optional<Clock::time_point> ends_;
};

}  // namespace bj::sdl
