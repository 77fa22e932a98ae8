// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/single_kiosk.h"
#include "backends/sdl/sdl_names.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace bj::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// Knocks closer together than this bring the window up once.
constexpr auto kRaiseEvery = std::chrono::milliseconds(250);
// At most this many connections are looked at in each tick; the rest
// wait in the socket's backlog, and past it their senders are refused.
constexpr auto kTick = std::chrono::milliseconds(100);
constexpr int kAcceptsPerTick = 32;
constexpr int kBacklog = 16;

constexpr int kSocketType = SOCK_SEQPACKET;

// The display's name as part of a file name: nothing but letters, digits
// and a few marks (a Wayland display may be a path).
std::string SafeName(const std::string& display) {
  std::string name = display;
  for (char& c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == ':' || c == '-';
    if (!plain) c = '_';
  }
  return name;
}

// A socket address for `path` (a file), or for `name` in the abstract
// namespace when `abstract`; nothing when it does not fit.
std::optional<socklen_t> Address(const std::string& name, bool abstract, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::size_t skip = abstract ? 1 : 0;
  // A path needs its closing NUL.
  if (name.size() + skip + (abstract ? 0 : 1) > sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path + skip, name.data(), name.size());
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + skip + name.size() +
                                (abstract ? 0 : 1));
}

enum class Answer { kOurKiosk, kSomeoneElse, kNoAnswer };

// Knocks at `address`: only a listener of this user hears it.
Answer Knock(const sockaddr_un& address, socklen_t length) {
  const int fd = ::socket(AF_UNIX, kSocketType | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return Answer::kNoAnswer;
  Answer answer = Answer::kNoAnswer;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const bool ours =
        ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
    answer = ours ? Answer::kOurKiosk : Answer::kSomeoneElse;
    if (ours) {
      const char knock = 'k';
      ::send(fd, &knock, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    }
  } else if (errno == EAGAIN) {
    // A listener with a full backlog: whose, nobody can tell.
    answer = Answer::kSomeoneElse;
  }
  ::close(fd);
  return answer;
}

// The listener: each connection from this user is a knock; what it says,
// if anything, is not read. Returns when `stop` is written to.
void HearKnocks(int fd, int stop, Uint32 event_type) {
  Clock::time_point next_raise{};
  Clock::time_point tick_end = Clock::now() + kTick;
  int budget = kAcceptsPerTick;
  for (;;) {
    pollfd watched[2] = {{stop, POLLIN, 0}, {fd, POLLIN, 0}};
    const bool spent = budget <= 0;
    int timeout = -1;
    if (spent) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(tick_end - Clock::now());
      timeout = static_cast<int>(std::max<int64_t>(1, left.count()));
    }
    const int ready = ::poll(watched, spent ? 1 : 2, timeout);
    if (ready < 0 && errno != EINTR && errno != ENOMEM) return;
    if (ready > 0 && watched[0].revents != 0) return;
    const Clock::time_point now = Clock::now();
    if (now >= tick_end) {
      budget = kAcceptsPerTick;
      tick_end = now + kTick;
    }
    if (spent || ready <= 0 || !(watched[1].revents & POLLIN)) continue;
    --budget;  // failed accepts too (no file descriptor left), so that they cannot spin
    const int caller = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (caller < 0) continue;
    ucred peer{};
    socklen_t size = sizeof peer;
    const bool ours =
        ::getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
    ::close(caller);
    if (!ours || now < next_raise) continue;
    next_raise = now + kRaiseEvery;
    SDL_Event event{};
    event.type = event_type;
    SDL_PushEvent(&event);
  }
}

}  // namespace

std::optional<std::string> PrivateRuntimeFolder(const char* xdg_runtime_dir) {
  if (!xdg_runtime_dir || xdg_runtime_dir[0] != '/') return std::nullopt;
  struct stat folder {};
  if (::lstat(xdg_runtime_dir, &folder) != 0 || !S_ISDIR(folder.st_mode)) return std::nullopt;
  if (folder.st_uid != ::geteuid() || (folder.st_mode & 077) != 0) return std::nullopt;
  return std::string(xdg_runtime_dir);
}

std::string KioskDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return wayland && *wayland ? wayland : x ? x : "";
}

std::string KioskAbstractName(const std::string& display) {
  return "bramblejoy-kiosk-" + std::to_string(::geteuid()) + "-" + SafeName(display);
}

bool SingleKiosk::Claim() {
  const std::string display = KioskDisplay();
  if (const auto folder = PrivateRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"))) {
    return ClaimInFolder(*folder, display);
  }
  return ClaimAbstract(display);
}

bool SingleKiosk::ClaimInFolder(const std::string& folder, const std::string& display) {
  const std::string base = folder + "/bramblejoy-kiosk-" + SafeName(display);
  // The lock goes with the process, so a kiosk that crashed leaves no
  // kiosk behind, only a socket file the next one replaces.
  lock_fd_ = ::open((base + ".lock").c_str(),
                    O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
  struct stat lock {};
  if (lock_fd_ >= 0 && (::fstat(lock_fd_, &lock) != 0 || !S_ISREG(lock.st_mode))) {
    ::close(lock_fd_);
    lock_fd_ = -1;
  }
  if (lock_fd_ < 0) return ClaimAbstract(display);
  sockaddr_un address;
  const auto length = Address(base + ".socket", false, address);
  if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(lock_fd_);
    lock_fd_ = -1;
    if (!held) return ClaimAbstract(display);
    // Another kiosk of this user (no one else can enter the folder).
    if (length) Knock(address, *length);
    return false;
  }
  if (!length) return true;  // a kiosk that cannot be knocked at
  socket_path_ = base + ".socket";
  ::unlink(socket_path_.c_str());
  fd_ = ::socket(AF_UNIX, kSocketType | SOCK_CLOEXEC, 0);
  if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), *length) == 0) {
    StartListening();
  } else if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  return true;
}

bool SingleKiosk::ClaimAbstract(const std::string& display) {
  sockaddr_un address;
  const auto length = Address(KioskAbstractName(display), true, address);
  if (!length) return true;
  fd_ = ::socket(AF_UNIX, kSocketType | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return true;  // no way to tell: better two kiosks than none
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), *length) == 0) {
    StartListening();
    return true;
  }
  const bool taken = errno == EADDRINUSE;
  ::close(fd_);
  fd_ = -1;
  // A name held by another account is no kiosk of ours: this one starts.
  return !(taken && Knock(address, *length) == Answer::kOurKiosk);
}

void SingleKiosk::StartListening() {
  if (::listen(fd_, kBacklog) == 0) return;
  ::close(fd_);
  fd_ = -1;
}

void SingleKiosk::Listen(Uint32 event_type) {
  if (fd_ < 0 || listener_.joinable()) return;
  stop_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop_fd_ < 0) return;
  listener_ = std::thread(HearKnocks, fd_, stop_fd_, event_type);
}

SingleKiosk::~SingleKiosk() {
  if (listener_.joinable()) {
    const uint64_t one = 1;
    while (::write(stop_fd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
    listener_.join();
  }
  if (stop_fd_ >= 0) ::close(stop_fd_);
  if (fd_ >= 0) ::close(fd_);
  // Removed while the lock is still held, so that it is never the next
  // kiosk's socket that goes.
  if (!socket_path_.empty()) ::unlink(socket_path_.c_str());
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

}  // namespace bj::sdl
