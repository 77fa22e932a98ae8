// SPDX-License-Identifier: GPL-3.0-or-later
// Machine time, counted in cycles of the PC timer's 1,193,182 Hz input
// clock, and timer channel 0, whose every period advances the BIOS tick
// counter by one.
#pragma once

#include <cstdint>

namespace bj::platform {

using Cycles = uint64_t;

inline constexpr uint32_t kTimerHz = 1'193'182;
inline constexpr uint32_t kStandardPeriod = 65'536;

constexpr Cycles CyclesFromMicros(uint64_t micros) {
  return micros * kTimerHz / 1'000'000;
}
constexpr double SecondsFromCycles(Cycles cycles) {
  return static_cast<double>(cycles) / kTimerHz;
}
constexpr Cycles CyclesFromSeconds(double seconds) {
  return static_cast<Cycles>(seconds * kTimerHz + 0.5);
}

// What the program's own work costs in machine time.
inline constexpr Cycles kKeyboardPollCost = CyclesFromMicros(250);  // one poll of the BIOS
inline constexpr Cycles kBusyDelayUnitCost = CyclesFromMicros(1000);
inline constexpr Cycles kPageCopyCost = kTimerHz / 60;  // a whole-page block move
// Decoding one picture frame (880 bytes, pixel by pixel) or clearing one.
inline constexpr Cycles kPictureDrawCost = kTimerHz / 120;

class MachineClock {
 public:
  Cycles Now() const { return now_; }
  uint32_t Ticks() const { return ticks_; }
  uint32_t Period() const { return period_; }

  void Advance(Cycles cycles) {
    now_ += cycles;
    while (next_tick_ <= now_) {
      ++ticks_;
      next_tick_ += period_;
    }
  }
  // A new divisor takes effect from this moment: the next tick comes one
  // new period from now.
  void SetDivisor(uint16_t divisor) {
    period_ = divisor == 0 ? kStandardPeriod : divisor;
    next_tick_ = now_ + period_;
  }
  // Cycles until the tick counter next changes.
  Cycles UntilNextTick() const { return next_tick_ - now_; }

 private:
  Cycles now_ = 0;
  uint32_t ticks_ = 0;
  uint32_t period_ = kStandardPeriod;
  Cycles next_tick_ = kStandardPeriod;
};

}  // namespace bj::platform
