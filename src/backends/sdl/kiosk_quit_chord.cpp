// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/kiosk_quit_chord.h"
#include "backends/sdl/sdl_names.h"

namespace bj::sdl {

// Times how long Ctrl, Alt and Q stay down together. Press and Release keep down_, the physical
// keys now held with their roles, and start or clear held_since_. DueAt, Held and Done work from
// that one time point and change nothing, so the caller has to keep asking.
bool KioskQuitChord::RoleDown(ChordRole role) const {
  for (const auto& [key, r] : down_) {
    if (r == role) return true;
  }
  return false;
}

void KioskQuitChord::Press(int key, ChordRole role, Clock::time_point now) {
  if (!down_.emplace(key, role).second) return;
  // Any press while the count runs is a key pressed in between.
  if (held_since_ || role == ChordRole::kOther) {
    held_since_.reset();
    return;
  }
  const bool only_chord_keys = !RoleDown(ChordRole::kOther);
  if (only_chord_keys && RoleDown(ChordRole::kCtrl) && RoleDown(ChordRole::kAlt) &&
      RoleDown(ChordRole::kQ)) {
    held_since_ = now;
  }
}

void KioskQuitChord::Release(int key) {
  const auto it = down_.find(key);
  if (it == down_.end()) return;
  const ChordRole role = it->second;
  down_.erase(it);
  // With both Ctrl keys down, letting one go leaves the role held and the count running.
  if (role != ChordRole::kOther && !RoleDown(role)) held_since_.reset();
}

void KioskQuitChord::Reset() {
  down_.clear();
  held_since_.reset();
}

std::optional<KioskQuitChord::Clock::time_point> KioskQuitChord::DueAt() const {
  if (!held_since_) return std::nullopt;
  return *held_since_ + hold_for_;
}

double KioskQuitChord::Held(Clock::time_point now) const {
  if (!held_since_) return 0;
  const double done = std::chrono::duration<double>(now - *held_since_).count() /
                      std::chrono::duration<double>(hold_for_).count();
  // Kept within 0 and 1: 4 seconds into a 3 second hold gives 1, not 1.33.
  return done < 0 ? 0 : done > 1 ? 1 : done;
}

bool KioskQuitChord::Done(Clock::time_point now) const {
  const std::optional<Clock::time_point> due = DueAt();
  return due && now >= *due;
}

}  // namespace bj::sdl
