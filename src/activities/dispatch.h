// SPDX-License-Identifier: GPL-3.0-or-later
// The single road from the main menu into the activities.
#pragma once

#include <array>
#include <cstdint>

#include "activities/activity_id.h"

namespace bj {

struct Activities;

using ActivityRoutine = void (*)(Activities&);
// In ActivityId order.
extern const std::array<ActivityRoutine, kActivityCount> ActivityTable;

// Runs the activity of menu item `item` (any value other than 0..6 runs
// Add).
void DispatchActivity(Activities& p, uint8_t item);

}  // namespace bj
