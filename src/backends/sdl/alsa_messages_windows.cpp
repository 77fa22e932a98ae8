// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' sound goes through SDL's WASAPI or DirectSound drivers, which
// print nothing of their own: there is no ALSA to quieten.
#include "backends/sdl/alsa_messages.h"

namespace bj::platform {

void SilenceAlsaMessages() {}

}  // namespace bj::platform
