// SPDX-License-Identifier: GPL-3.0-or-later
// State of the main menu and the keyboard, timing and random services.
#pragma once

#include <cstdint>

namespace bj {

struct ShellState {
  uint8_t SelectedItem = 0;  // ActivityId of the highlighted item, 0..8
  uint8_t PreviousItem = 0;  // item highlighted before the last move
  uint16_t LevelIndex = 0;   // difficulty 0..2, shown as 1..3
  uint16_t IdleCounter = 0;  // main-loop turns, back to 0 at 4096
  uint8_t AttractCountdown = 0;
  uint8_t SoundOff = 0;  // 1 silences the speaker
  uint8_t BootDrive = 0;
  bool DemoActive = false;
};

// What DecodeArrowKey writes for its callers.
struct ArrowMove {
  uint8_t moved = 0;
  int8_t dx = 0;
  int8_t dy = 0;
};

struct InputState {
  uint8_t RandomCursor = 0;
  ArrowMove arrow;
  uint16_t DemoPointer = 0;  // index of the next unread byte of the DemoScript
};

}  // namespace bj
