// SPDX-License-Identifier: GPL-3.0-or-later
// Tunes: the 26 melodies and the two answer jingles, played note by note.
#pragma once

#include <cstdint>
#include <span>

namespace bj {

struct Sound;

inline constexpr uint8_t kMelodyCount = 26;
inline constexpr uint8_t kRightJingle = 26;
inline constexpr uint8_t kWrongJingle = 27;

// All tunes back to back: a leading 0xFF, then tunes 0..27, each a list of
// (note index, duration index) pairs ended by 0xFF.
std::span<const uint8_t> TuneData();

// Plays tune LastTune; Space between notes stops it.
void PlayTune(Sound& p);
void PlayRandomTune(Sound& p);
void PlayRightJingle(Sound& p);
void PlayWrongJingle(Sound& p);

}  // namespace bj
