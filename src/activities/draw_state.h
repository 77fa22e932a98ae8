// SPDX-License-Identifier: GPL-3.0-or-later
// State of the Draw activity and its canvas: the cursor, pen and step, the
// selected palette entry and the fill queue.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

inline constexpr int kFillQueueSlots = 1024;

// A ring of 1024 slots of (FatX, FatY); empty when the two indexes are
// equal, so at most 1023 entries wait.
struct FillQueue {
  std::array<uint8_t, kFillQueueSlots> x{};
  std::array<uint8_t, kFillQueueSlots> y{};
  uint16_t write_index = 0;
  uint16_t read_index = 0;
  uint16_t saved_write_index = 0;
};

struct DrawState {
  uint8_t X = 79;  // cursor FatX, 8..151
  uint8_t Y = 96;  // cursor line, even, 24..182
  uint8_t PenDown = 0;
  uint8_t StepSize = 1;           // single steps per arrow key, 1..10
  uint8_t StepsLeft = 0;          // of the move under way
  uint16_t SelectedEntry = 0;     // palette entry 0..11
  uint8_t FillAbortDisabled = 0;  // 1: the fill ignores the keyboard
  uint8_t ColourA = 0;            // pattern colours of the selected entry
  uint8_t ColourB = 0;
  uint8_t ReplacedColour = 0;  // the colour the running fill replaces
  FillQueue queue;
};

}  // namespace bj
