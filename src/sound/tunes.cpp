#include "sound/tunes.h"

#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/random.h"
#include "shell/timing.h"
#include "sound/tones.h"

namespace bj {

void PlayTune(Program& p) {
  p.pc.trace().Tune(p.sound.LastTune);
  if (p.shell.SoundOff != 0) {
    Pause(p, 3);
    return;
  }
  const std::span<const uint8_t> data = TuneData();
  std::size_t position = 0;
  for (int count = p.sound.LastTune; count >= 0; --count) {
    while (data[position] != 0xFF) ++position;
    ++position;
  }
  p.sound.TunePosition = static_cast<uint16_t>(position);
  for (;;) {
    const uint8_t note = data[p.sound.TunePosition];
    if (note == 0xFF) return;
    p.sound.NoteFrequency = FrequencyTable[note % FrequencyTable.size()];
    p.sound.NoteDuration = DurationTable[data[p.sound.TunePosition + 1] % DurationTable.size()];
    p.sound.TunePosition += 2;
    PlayTone(p);
    if (p.pc.KeyWaiting() && ReadKey(p).ch == kSpace) return;
  }
}

void PlayRandomTune(Program& p) {
  uint8_t value = 0;
  do {
    value = AdvanceRandom(p) & 0x1F;
  } while (value >= kMelodyCount || value == p.sound.LastTune);
  p.sound.LastTune = value;
  PlayTune(p);
}

void PlayRightJingle(Program& p) {
  p.sound.LastTune = kRightJingle;
  PlayTune(p);
}

void PlayWrongJingle(Program& p) {
  p.sound.LastTune = kWrongJingle;
  PlayTune(p);
}

}  // namespace bj
