// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/demo.h"

#include "services/tap_areas.h"
#include "shell/shell_state.h"

namespace bj {

// Rewinds the script and the random cursor and sets Level 1, so that a demonstration starts alike
// whenever it begins, then withdraws the tap areas.
void StartDemo(Shell& p) {
  p.input.DemoPointer = 0;
  p.input.DemoActive = true;
  p.input.RandomCursor = 0;
  p.lesson.LevelIndex = 0;
  p.events.Emit(event::Demo{true});
  p.events.Emit(event::Level{1});
  ClearTapAreas(p);
}

}  // namespace bj
