// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Names activity.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct NamesState {
  std::array<uint8_t, 14> NameBuffer{};
  uint16_t NameLength = 0;
  std::array<uint8_t, 80> SnakeColumn{};
  std::array<uint8_t, 80> SnakeRow{};
};

}  // namespace bj
