// SPDX-License-Identifier: GPL-3.0-or-later
// Presses keys in the program's window one at a time, each once the
// program has shown what the last one did, and leaves the timing to the
// program's bench log (BRAMBLEJOY_BENCH_LOG):
//
//   key_driver LOG PRESSES PRESENTS SETTLE_MS KEY...
//
// For each of PRESSES presses (the KEYs in turn, as xdotool names them) it
// types the key with xdotool, waits until the log shows the key arriving
// and then PRESENTS frames put up after it, and waits SETTLE_MS more. A
// press that shows nothing within five seconds is reported and passed.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Follows the log as it grows and counts its key and present lines.
class LogFollower {
 public:
  explicit LogFollower(const char* path) : path_(path) {}

  void Update() {
    std::ifstream in(path_);
    in.seekg(offset_);
    std::string line;
    while (std::getline(in, line)) {
      if (in.eof()) break;  // a line still being written
      offset_ += static_cast<std::streamoff>(line.size() + 1);
      if (line.rfind("key ", 0) == 0) {
        ++keys_;
        presents_since_key_ = 0;
      } else if (line.rfind("present ", 0) == 0) {
        ++presents_since_key_;
      }
    }
  }
  long keys() const { return keys_; }
  long presents_since_key() const { return presents_since_key_; }

 private:
  const char* path_;
  std::streamoff offset_ = 0;
  long keys_ = 0;
  long presents_since_key_ = 0;
};

bool Type(const std::string& key) {
  std::vector<char*> args;
  std::string program = "xdotool", verb = "key", name = key;
  args.push_back(program.data());
  args.push_back(verb.data());
  args.push_back(name.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: key_driver LOG PRESSES PRESENTS SETTLE_MS KEY...\n");
    return 2;
  }
  LogFollower log(argv[1]);
  const long presses = std::atol(argv[2]);
  const long presents = std::atol(argv[3]);
  const auto settle = std::chrono::milliseconds(std::atol(argv[4]));
  const std::vector<std::string> keys(argv + 5, argv + argc);
  long missed = 0;
  log.Update();
  for (long i = 0; i < presses; ++i) {
    const long keys_before = log.keys();
    if (!Type(keys[static_cast<std::size_t>(i) % keys.size()])) {
      std::fprintf(stderr, "key_driver: xdotool failed\n");
      return 1;
    }
    const Clock::time_point give_up = Clock::now() + 5s;
    for (;;) {
      log.Update();
      if (log.keys() > keys_before && log.presents_since_key() >= presents) break;
      if (Clock::now() > give_up) {
        ++missed;
        break;
      }
      std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(settle);
  }
  if (missed)
    std::fprintf(stderr, "key_driver: %ld of %ld presses showed nothing\n", missed, presses);
  return 0;
}
