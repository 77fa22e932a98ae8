// SPDX-License-Identifier: GPL-3.0-or-later
// State of the main menu and main loop, on top of every layer below.
#pragma once

#include <cstdint>

#include "activities/activities_state.h"
#include "services/launch_options.h"

namespace bj {

struct ShellState {
  uint8_t SelectedItem = 0;  // the highlighted menu item: an ActivityId, or kLevelItem
  uint8_t PreviousItem = 0;  // item highlighted before the last move
  uint16_t IdleCounter = 0;  // main-loop turns, back to 0 at 4096
};

struct Shell : Activities {
  Shell(platform::ProgramPc& machine, const ActivityStates& states)
      : Services(machine), Activities(machine, states) {}

  ShellState shell;
  LaunchOptions launch;            // how the adults asked it to start
  uint16_t level_before_demo = 0;  // the Level a demonstration found, for keep_level
};

}  // namespace bj
