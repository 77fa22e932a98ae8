// SPDX-License-Identifier: GPL-3.0-or-later
// ALSA's own complaints (nine "ALSA lib ..." lines when there is no sound
// card) kept off the terminal, where the program's one line says what
// happened. Reached through dlopen, as SDL reaches ALSA: the library is
// loaded once per process, so the handler set here is the one SDL's
// calls meet.
#pragma once

#include "backends/sdl/sdl_names.h"

namespace bj::sdl {

// Before the audio system starts; does nothing where ALSA is absent.
void SilenceAlsaMessages();

}  // namespace bj::sdl
