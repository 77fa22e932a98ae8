// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's way out of kiosk mode: Ctrl, Alt and Q held down together
// for three seconds of wall time. Any other key pressed in between, or one
// of the three let go, cancels the count; it starts again only when one of
// the three is pressed afresh while nothing else is held. A child mashing
// the keyboard presses other keys long before three seconds are up.
//
// Pure: the caller reports presses and releases with the time they came,
// and asks whether the chord has been held long enough.
#pragma once

#include "backends/sdl/sdl_names.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace bj::sdl {

// What a physical key means to the chord. Either Ctrl and either Alt
// count; Q is the key that types Q in the user's layout.
enum class ChordRole : uint8_t { kCtrl, kAlt, kQ, kOther };

class KioskQuitChord {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kHoldFor = std::chrono::seconds(3);

  explicit KioskQuitChord(Clock::duration hold_for = kHoldFor) : hold_for_(hold_for) {}

  // `key` tells physical keys apart (two Ctrl keys, say); a press of a key
  // already down is the keyboard's repeat and changes nothing.
  void Press(int key, ChordRole role, Clock::time_point now);
  void Release(int key);
  // Everything let go, for when the window lost the keyboard and will not
  // hear the releases.
  void Reset();

  // True once the chord has been held for its hold time (kHoldFor unless
  // the adults chose another).
  bool Done(Clock::time_point now) const;
  // When it will be done if nothing changes; nothing while not held.
  std::optional<Clock::time_point> DueAt() const;
  // How much of the hold is done, 0 to 1 (0 while not held).
  double Held(Clock::time_point now) const;
  // Whether Ctrl or Alt is down: a parent reaching for the chord.
  bool Reaching() const { return RoleDown(ChordRole::kCtrl) || RoleDown(ChordRole::kAlt); }

 private:
  bool RoleDown(ChordRole role) const;

  Clock::duration hold_for_;
  std::map<int, ChordRole> down_;
  std::optional<Clock::time_point> held_since_;
};

}  // namespace bj::sdl
