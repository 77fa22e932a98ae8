// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/tunes.h"

#include "services/keyboard.h"
#include "services/random.h"
#include "services/timing.h"
#include "sound/sound_state.h"
#include "sound/tones.h"

namespace bj {

void PlayTune(Sound& p) {
  // Sent before the SoundOff check, so a tune that stays silent is reported too.
  p.events.Emit(event::Tune{p.sound.LastTune});
  if (p.sound.SoundOff != 0) {
    Pause(p, 3);
    return;
  }
  const std::span<const uint8_t> data = TuneData();
  // Tune n starts after the (n + 1)-th end byte. A number past the last
  // tune finds the end of the stream and plays nothing.
  std::size_t position = 0;
  // For tune 0 the single pass stops on the leading 0xFF and leaves position 1, its first note.
  for (int count = p.sound.LastTune; count >= 0 && position < data.size(); --count) {
    while (position < data.size() && data[position] != 0xFF) ++position;
    ++position;
  }
  p.sound.TunePosition = static_cast<uint16_t>(position);
  for (;;) {
    // Both bytes of a pair must be there; a position beyond the stream also ends here.
    if (p.sound.TunePosition + 1u >= data.size()) return;
    const uint8_t note = data[p.sound.TunePosition];
    if (note == 0xFF) return;
    p.sound.NoteFrequency = FrequencyTable[note % FrequencyTable.size()];
    p.sound.NoteDuration = DurationTable[data[p.sound.TunePosition + 1] % DurationTable.size()];
    p.sound.TunePosition += 2;
    PlayTone(p);
    if (p.pc.KeyWaiting() && ReadKey(p).ch == kSpace) return;
  }
}

void PlayRandomTune(Sound& p) {
  uint8_t value = 0;
  do {
    // The mask gives 0 to 31; 26 to 31 are drawn again, as is the number in LastTune. After a
    // jingle that is 26 or 27, so no melody is ruled out.
    value = AdvanceRandom(p) & 0x1F;
  } while (value >= kMelodyCount || value == p.sound.LastTune);
  p.sound.LastTune = value;
  PlayTune(p);
}

void PlayRightJingle(Sound& p) {
  p.sound.LastTune = kRightJingle;
  PlayTune(p);
}

void PlayWrongJingle(Sound& p) {
  p.sound.LastTune = kWrongJingle;
  PlayTune(p);
}

}  // namespace bj
