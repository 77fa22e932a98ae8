// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/tones.h"

#include "services/timing.h"
#include "sound/sound_state.h"

namespace bj {

// Plays one tone at a time from the note held in p.sound. PlayNote turns a scale step into a
// frequency and stores it, and PlayTone sounds it through the PC's timer and speaker port,
// returning when its time is up.
const std::array<uint16_t, 34> FrequencyTable = {
    0,   196, 207, 220, 233, 246, 261, 277, 293, 311, 329, 349, 370, 392,  415,  440,  466,
    493, 523, 554, 587, 622, 659, 698, 740, 784, 830, 880, 932, 987, 1046, 1108, 1174, 1244,
};

const std::array<uint16_t, 7> DurationTable = {16, 8, 4, 2, 1, 12, 6};

// Indexes into FrequencyTable that pick out a major scale from 220 Hz.
const std::array<uint8_t, 18> ScaleTable = {3,  5,  7,  8,  10, 12, 14, 15, 17,
                                            19, 20, 22, 24, 26, 27, 29, 31, 32};

void PlayTone(Sound& p) {
  if (p.sound.SoundOff != 0) return;
  platform::ProgramPc& pc = p.pc;
  const uint16_t hz = p.sound.NoteFrequency;
  const uint16_t divisor = hz == 0 ? 0 : ToneDivisor(hz);
  p.events.Emit(event::Tone{hz, divisor, p.sound.NoteDuration});
  pc.SetChannel0Divisor(kFastTimerDivisor);
  pc.SetChannel2Divisor(divisor);
  const uint8_t kept = pc.ReadPort61();
  // Bits 0 and 1 of port 61h connect timer channel 2 to the speaker; the other bits stay as read.
  pc.WritePort61(kept | 3);
  for (uint16_t unit = 0; unit < p.sound.NoteDuration; ++unit) WaitNextTick(p);
  pc.WritePort61(kept);
  // The PC's timer takes 0 as 65,536, its usual slow tick rate.
  pc.SetChannel0Divisor(0);
}

void PlayNote(Sound& p, uint8_t step, uint16_t units) {
  // Step 7 gives index 15, 440 Hz; step 18 wraps round to step 0, 220 Hz.
  p.sound.NoteFrequency = FrequencyTable[ScaleTable[step % ScaleTable.size()]];
  p.sound.NoteDuration = units;
  PlayTone(p);
}

}  // namespace bj
