// SPDX-License-Identifier: GPL-3.0-or-later
// The single road from the main menu into the activities.
#pragma once

#include <array>

namespace bj {

struct Program;

using ActivityRoutine = void (*)(Program&);
extern const std::array<ActivityRoutine, 8> ActivityTable;

// Runs the activity of SelectedItem (any value other than 0..6 runs Add).
void DispatchActivity(Program& p);

}  // namespace bj
