// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/title_notice.h"
#include "backends/sdl/sdl_names.h"

namespace bj::sdl {

// Puts a message in the title and notes when it ends; Service, called with the current time, then
// restores the name. A second Show replaces both message and end.
void TitleNotice::Show(const std::string& message, Clock::time_point now) {
  if (!window_) return;
  SDL_SetWindowTitle(window_, (std::string(kWindowTitle) + ": " + message).c_str());
  ends_ = now + kShownFor;
}

void TitleNotice::Service(Clock::time_point now) {
  // An empty `ends_` means no message is up, so the title is not set again on each call.
  if (!ends_ || now < *ends_) return;
  SDL_SetWindowTitle(window_, kWindowTitle);
  ends_.reset();
}

}  // namespace bj::sdl
