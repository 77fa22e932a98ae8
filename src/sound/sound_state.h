// SPDX-License-Identifier: GPL-3.0-or-later
// State of the tone and tune player.
#pragma once

#include <cstdint>

namespace bj {

struct SoundState {
  uint16_t NoteFrequency = 0;  // the current note, in Hz
  uint16_t NoteDuration = 0;   // the current note, in duration units
  uint8_t LastTune = 0;
  uint16_t TunePosition = 0;
};

}  // namespace bj
