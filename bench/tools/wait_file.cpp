// SPDX-License-Identifier: GPL-3.0-or-later
// Waits until a file appears in a folder and prints the monotonic clock in
// nanoseconds at that moment (the emulated program's sign that its screen
// is up).
//
//   wait_file FOLDER NAME TIMEOUT_SECONDS
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long long NowNs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: wait_file FOLDER NAME TIMEOUT_SECONDS\n");
    return 2;
  }
  const std::string path = std::string(argv[1]) + "/" + argv[2];
  const long long deadline = NowNs() + static_cast<long long>(std::atof(argv[3]) * 1e9);
  const int fd = inotify_init1(IN_NONBLOCK);
  if (fd < 0 || inotify_add_watch(fd, argv[1], IN_CREATE | IN_MOVED_TO) < 0) {
    std::perror("inotify");
    return 2;
  }
  // Looked at after the watch is set, so that no creation slips between.
  while (!Exists(path)) {
    const long long left = deadline - NowNs();
    if (left <= 0) {
      std::fprintf(stderr, "wait_file: %s did not appear\n", path.c_str());
      return 1;
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, static_cast<int>(left / 1'000'000 + 1));
    char events[4096];
    while (read(fd, events, sizeof events) > 0) {
    }
  }
  std::printf("%lld\n", NowNs());
  return 0;
}
