// SPDX-License-Identifier: GPL-3.0-or-later
// The Letters screen: its four picture places, its letters and the frames
// of the reward animation.
#pragma once

#include <array>
#include <cstdint>

#include "disk/disk_image.h"

namespace bj {

struct Activities;

enum class LettersPlace : uint8_t { kUpperLeft, kLowerLeft, kUpperRight, kLowerRight };

enum class LettersLetter : uint8_t { kLeft1, kLeft2, kRight1, kRight2 };

// The pictures of the Letters set: picture numbers 175 to 181.
inline constexpr uint16_t kLettersFirstPicture = disk::kLettersFirstPicture;
inline constexpr uint8_t kLettersPictureCount = disk::kLettersPictures;

// One step of the reward: frame code and scale degree.
struct RewardStep {
  uint8_t frame = 0;
  uint8_t degree = 0;
};
extern const std::array<RewardStep, 17> LettersRewardScript;

// Draws picture `index` of the loaded set at `place`, on the current target.
void DrawLettersPicture(Activities& p, uint8_t index, LettersPlace place);
// Paints the picture frame at `place` over.
void ClearLettersPlace(Activities& p, LettersPlace place);
// Draws the current letter (lower case on the left, capital on the right)
// in half-column mode, which is left clear again.
void DrawLettersLetter(Activities& p, LettersLetter which);
// A space where right letter 2 stands.
void BlankRightLetter2(Activities& p);

// Draws the reward frame of `code` on the current target.
void DrawRewardFrame(Activities& p, uint8_t code);
// All steps of the reward script: frame on page 0, shown, then its note.
void PlayLettersReward(Activities& p);

}  // namespace bj
