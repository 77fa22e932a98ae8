// SPDX-License-Identifier: GPL-3.0-or-later
// Types keys into the program's window as a child would, at moments a
// fixed random sequence spreads between two gaps, and says when each went
// to the X server:
//
//   key_driver LOG PRESSES MIN_MS MAX_MS [--frames=N] KEY...
//
// For each of PRESSES presses (the KEYs in turn, as X names them: Down,
// q, Return) it sends the key's press and release with XTest on $DISPLAY,
// prints "sent <ns>" (the monotonic clock once the requests are flushed),
// waits until the program's bench log (BRAMBLEJOY_BENCH_LOG) shows the key
// arriving (and, with --frames, N frames put up after it: the program has
// answered), and waits a gap drawn between MIN_MS and MAX_MS before the
// next. A press the program never hears within five seconds is reported.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Counts the log's key lines, and the present lines since the last key,
// as it grows.
class LogLines {
 public:
  explicit LogLines(const char* path) : path_(path) {}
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

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: key_driver LOG PRESSES MIN_MS MAX_MS KEY...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "key_driver: cannot open the display\n");
    return 1;
  }
  LogLines log(argv[1]);
  const long presses = std::atol(argv[2]);
  const int min_ms = std::atoi(argv[3]);
  const int max_ms = std::atoi(argv[4]);
  int first_key = 5;
  long frames = 0;
  if (std::string(argv[5]).rfind("--frames=", 0) == 0) {
    frames = std::atol(argv[5] + 9);
    ++first_key;
  }
  std::vector<KeyCode> codes;
  for (int i = first_key; i < argc; ++i) {
    const KeySym sym = XStringToKeysym(argv[i]);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) {
      std::fprintf(stderr, "key_driver: no key %s\n", argv[i]);
      return 2;
    }
    codes.push_back(code);
  }
  std::mt19937 gaps(20'260'104);
  std::uniform_int_distribution<int> gap_ms(min_ms, max_ms);
  long missed = 0;
  for (long i = 0; i < presses; ++i) {
    log.Update();
    const long before = log.keys();
    const KeyCode code = codes[static_cast<std::size_t>(i) % codes.size()];
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    std::printf("sent %lld\n", NowNs());
    std::fflush(stdout);
    const Clock::time_point give_up = Clock::now() + 5s;
    for (;;) {
      log.Update();
      if (log.keys() > before && log.presents_since_key() >= frames) break;
      if (Clock::now() > give_up) {
        ++missed;
        break;
      }
      std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(gap_ms(gaps)));
  }
  XCloseDisplay(display);
  if (missed)
    std::fprintf(stderr, "key_driver: %ld of %ld presses were not heard\n", missed, presses);
  return 0;
}
