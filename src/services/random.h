// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed random table and its wrapping cursor.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct Services;

extern const std::array<uint8_t, 256> RandomTable;

// Reads the table at the cursor, then advances the cursor.
uint8_t NextRandom(Services& p);
// Advances the cursor, then reads the table there.
uint8_t AdvanceRandom(Services& p);

}  // namespace bj
