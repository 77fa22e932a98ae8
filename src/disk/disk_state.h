// SPDX-License-Identifier: GPL-3.0-or-later
// The one SectorRequest that every loader fills before ReadSectors.
#pragma once

#include <cstdint>

namespace bj {

inline constexpr int kSectorBytes = 512;
inline constexpr uint8_t kReadRetries = 20;

struct SectorRequest {
  uint8_t* buffer = nullptr;
  uint8_t track = 0;
  uint8_t sector = 1;
  uint8_t count = 1;
  uint8_t retriesLeft = kReadRetries;
};

}  // namespace bj
