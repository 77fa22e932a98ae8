// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Letters activity.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct LettersState {
  uint8_t right_answers = 0;
  uint8_t current_letter = 0;
  uint8_t wrong_tries = 0;
  // The used record: 26 flags and the used count, cleared as a whole.
  std::array<uint8_t, 26> used_flags{};
  uint8_t used_count = 0;
};

}  // namespace bj
