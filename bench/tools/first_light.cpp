// SPDX-License-Identifier: GPL-3.0-or-later
// Watches an X screen whose root window is black (Xvfb -br) and prints
// the monotonic clock in nanoseconds at which any pixel first shows a
// colour other than black: the first frame with something on it, of
// whichever program is starting on that screen.
//
//   first_light DISPLAY TIMEOUT_SECONDS
//
// The screen is looked at every 4 ms; a fresh server that refuses the
// first connections is asked again.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

bool AnyColour(XImage* image) {
  for (int y = 0; y < image->height; y += 2) {
    for (int x = 0; x < image->width; x += 2) {
      if ((XGetPixel(image, x, y) & 0xFFFFFF) != 0) return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: first_light DISPLAY TIMEOUT_SECONDS\n");
    return 2;
  }
  const auto end = Clock::now() + std::chrono::seconds(std::atoi(argv[2]));
  Display* display = nullptr;
  while (!(display = XOpenDisplay(argv[1]))) {
    if (Clock::now() > end) {
      std::fprintf(stderr, "first_light: cannot open display %s\n", argv[1]);
      return 1;
    }
    std::this_thread::sleep_for(10ms);
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  while (Clock::now() < end) {
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    const auto seen = Clock::now();
    const bool lit = image && AnyColour(image);
    if (image) XDestroyImage(image);
    if (lit) {
      std::printf("%lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::nanoseconds>(seen.time_since_epoch())
                          .count()));
      return 0;
    }
    std::this_thread::sleep_for(4ms);
  }
  std::fprintf(stderr, "first_light: nothing but black within %s s\n", argv[2]);
  return 1;
}
