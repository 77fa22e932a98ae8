// State of the Draw activity and its canvas routines.
#pragma once

#include <array>
#include <cstdint>

namespace bj {

inline constexpr int kFillQueueSlots = 1024;

struct FillQueue {
  std::array<uint8_t, kFillQueueSlots> x{};
  std::array<uint8_t, kFillQueueSlots> y{};
  uint16_t writeIndex = 0;
  uint16_t readIndex = 0;
  uint16_t savedWriteIndex = 0;
};

struct DrawState {
  uint8_t X = 79;            // cursor FatX, 8..151
  uint8_t Y = 96;            // cursor line, even, 24..182
  uint8_t PenDown = 0;
  uint8_t StepSize = 1;
  uint16_t SelectedEntry = 0;
  uint8_t FillAbortDisabled = 0;
  uint8_t ColourA = 0;       // pattern colours of the selected entry
  uint8_t ColourB = 0;
  FillQueue queue;
};

}  // namespace bj
