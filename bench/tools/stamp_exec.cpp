// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the monotonic clock in nanoseconds to a file, then becomes the
// given command, so that a program's start-up can be timed from the
// moment its process is made.
//
//   stamp_exec FILE COMMAND [ARGS...]
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: stamp_exec FILE COMMAND [ARGS...]\n");
    return 2;
  }
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 2;
  }
  std::fprintf(
      out, "%lld\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  std::fclose(out);
  execvp(argv[2], argv + 2);
  std::perror(argv[2]);
  return 127;
}
