// First version: the window is still to come.
#include "platform/sdl/sdl_main.h"

#include <cstdio>

namespace bj::platform {

int RunWindowed(int /*argc*/, char** /*argv*/) {
  std::fputs("bramblejoy: the window is not built yet; use --headless\n", stderr);
  return 1;
}

}  // namespace bj::platform
