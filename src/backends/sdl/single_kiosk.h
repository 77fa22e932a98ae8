// SPDX-License-Identifier: GPL-3.0-or-later
// One kiosk per user session: the first kiosk holds a name (an abstract
// local socket named after the user and the display), a second start finds it taken, knocks,
// and leaves; the first, hearing the knock, brings its window to the
// front. A thread that sleeps in recv() hears the knock, so the wait adds
// no wake-up of its own.
#pragma once

#include <SDL.h>

#include <thread>

namespace bj::platform {

class SingleKiosk {
 public:
  SingleKiosk() = default;
  ~SingleKiosk();
  SingleKiosk(const SingleKiosk&) = delete;
  SingleKiosk& operator=(const SingleKiosk&) = delete;

  // Takes the user's one kiosk. False when another kiosk has it: that one
  // has been asked to come to the front.
  bool Claim();
  // From now on each knock comes as an SDL event of `event_type`.
  void Listen(Uint32 event_type);

 private:
  int fd_ = -1;
  std::thread listener_;
};

}  // namespace bj::platform
