// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Letters activity.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct LettersState {
  uint8_t rightAnswers = 0;
  uint8_t currentLetter = 0;
  uint8_t wrongTries = 0;
  // The used record: 26 flags and the used count, cleared as a whole.
  std::array<uint8_t, 26> usedFlags{};
  uint8_t usedCount = 0;
};

}  // namespace bj
