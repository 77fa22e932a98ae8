// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/title_notice.h"

namespace bj::platform {

// Show sets the title and a deadline, which a further Show replaces; Service, called again and
// again, restores the plain title after it.
void TitleNotice::Show(const std::string& message, Clock::time_point now) {
  if (!window_) return;
  SDL_SetWindowTitle(window_, (std::string(kWindowTitle) + ": " + message).c_str());
  ends_ = now + kShownFor;
}

void TitleNotice::Service(Clock::time_point now) {
  if (!ends_ || now < *ends_) return;
  SDL_SetWindowTitle(window_, kWindowTitle);
  ends_.reset();
}

}  // namespace bj::platform
