// SPDX-License-Identifier: GPL-3.0-or-later
// The single road from the main menu into the activities.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

struct Activities;

using ActivityRoutine = void (*)(Activities&);
extern const std::array<ActivityRoutine, 8> ActivityTable;

// Runs the activity of menu item `item` (any value other than 0..6 runs
// Add).
void DispatchActivity(Activities& p, uint8_t item);

}  // namespace bj
