// SPDX-License-Identifier: GPL-3.0-or-later
// State of the tone and tune player.
#pragma once

#include <cstdint>

#include "services/services_state.h"

namespace bj {

struct SoundState {
  uint16_t NoteFrequency = 0;  // the current note, in Hz
  uint16_t NoteDuration = 0;   // the current note, in duration units
  uint8_t LastTune = 0;
  uint16_t TunePosition = 0;
  uint8_t SoundOff = 0;  // 1 silences the speaker
};

struct Sound : virtual Services {
  explicit Sound(platform::ProgramPc& machine) : Services(machine) {}

  SoundState sound;
};

}  // namespace bj
