// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no abstract sockets. Until the kiosk holds a name of its own
// there (a named mutex for the session), every start is let through, as on
// a system where the name cannot be taken: better two kiosks than none.
#include "backends/sdl/sdl_names.h"
#include "backends/sdl/single_kiosk.h"

namespace bj::sdl {

bool SingleKiosk::Claim() {
  return true;
}

void SingleKiosk::Listen(Uint32) {}

SingleKiosk::~SingleKiosk() = default;

}  // namespace bj::sdl
