// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' sound goes through SDL's WASAPI or DirectSound drivers, which
// print nothing of their own: there is no ALSA to quieten.
#include "backends/sdl/alsa_messages.h"
#include "backends/sdl/sdl_names.h"

namespace bj::sdl {

void SilenceAlsaMessages() {}

}  // namespace bj::sdl
