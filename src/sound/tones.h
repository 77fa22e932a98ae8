// SPDX-License-Identifier: GPL-3.0-or-later
// Single square-wave notes on the speaker.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct Sound;

extern const std::array<uint16_t, 34> FrequencyTable;
extern const std::array<uint16_t, 7> DurationTable;
extern const std::array<uint8_t, 18> ScaleTable;

inline constexpr uint16_t kFastTimerDivisor = 11'932;
inline constexpr uint32_t kToneDividend = 1'331'000;

// The channel 2 divisor that PlayTone sets for a frequency.
constexpr uint16_t ToneDivisor(uint16_t hz) {
  return static_cast<uint16_t>(kToneDividend / hz);
}

// Sounds the current note (NoteFrequency, NoteDuration); nothing with
// SoundOff set.
void PlayTone(Sound& p);
// Sounds scale step `step` for `units` duration units.
void PlayNote(Sound& p, uint8_t step, uint16_t units);

}  // namespace bj
