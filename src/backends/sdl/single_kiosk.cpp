// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/single_kiosk.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bj::platform {
namespace {

constexpr char kKnock = 'k';
constexpr char kStop = 's';

// The kiosk's name in the abstract namespace, for this user on this
// display (a desktop session is one display): gone with the process, so a
// kiosk that crashed leaves nothing stale behind.
socklen_t KioskAddress(sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string name = "bramblejoy-kiosk-" + std::to_string(::getuid()) + "-" +
                     (wayland && *wayland ? wayland
                      : x                 ? x
                                          : "");
  name.resize(std::min(name.size(), sizeof address.sun_path - 2));
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

void Send(char what) {
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  sockaddr_un address;
  const socklen_t length = KioskAddress(address);
  ::sendto(fd, &what, 1, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&address), length);
  ::close(fd);
}

}  // namespace

bool SingleKiosk::Claim() {
  fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return true;  // no way to tell: better two kiosks than none
  sockaddr_un address;
  const socklen_t length = KioskAddress(address);
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0) return true;
  const bool taken = errno == EADDRINUSE;
  ::close(fd_);
  fd_ = -1;
  if (taken) Send(kKnock);
  return !taken;
}

void SingleKiosk::Listen(Uint32 event_type) {
  if (fd_ < 0) return;
  listener_ = std::thread([fd = fd_, event_type] {
    for (;;) {
      char what = 0;
      const ssize_t got = ::recv(fd, &what, 1, 0);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0 || what == kStop) return;
      SDL_Event event{};
      event.type = event_type;
      SDL_PushEvent(&event);
    }
  });
}

SingleKiosk::~SingleKiosk() {
  if (listener_.joinable()) {
    Send(kStop);
    listener_.join();
  }
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace bj::platform
