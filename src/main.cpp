// bramblejoy: the program in a window, or headless with --headless.
#include <cstring>

#include "platform/headless/headless_main.h"
#include "platform/sdl/sdl_main.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) return bj::platform::RunHeadless(argc, argv);
  }
  return bj::platform::RunWindowed(argc, argv);
}
