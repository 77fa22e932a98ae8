// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/session_clock.h"
#include "host/host_names.h"

#include <cmath>

namespace bj::host {

SessionClock::SessionClock(const Pc& pc, double minutes)
    : pc_(pc), limit_(minutes > 0 ? CyclesFromSeconds(minutes * 60) : 0) {}

Cycles SessionClock::Counted() const {
  // The stretch still open is added on the fly, so the total is current without closing it.
  return counted_ + (counting_since_ ? pc_.Now() - *counting_since_ : 0);
}

void SessionClock::Count(bool counting) {
  // Repeated calls with the same state must do nothing: setting the start again would lose the
  // time since the stretch began.
  if (counting == counting_since_.has_value()) return;
  if (counting) {
    counting_since_ = pc_.Now();
  } else {
    counted_ += pc_.Now() - *counting_since_;
    counting_since_.reset();
  }
}

std::optional<int> SessionClock::MinutesLeft() const {
  if (!Limited() || break_due_) return std::nullopt;
  const Cycles counted = Counted();
  if (counted >= limit_) return 0;
  // Rounded up, so 61 seconds left reads as 2 minutes, and 0 appears only once the limit is
  // reached.
  return static_cast<int>(std::ceil(SecondsFromCycles(limit_ - counted) / 60));
}

void SessionClock::MachineMoved() {
  if (!Limited() || break_due_) return;
  const Cycles now = pc_.Now();
  const Cycles step = now - last_moved_;
  // Updated on each step, waiting or not, so that `step` measures one advance alone.
  last_moved_ = now;
  // A poll of the keyboard that finds nothing typed, with the speaker
  // silent: the program waits for a key (Draw blinks its cursor between
  // such polls, which changes nothing).
  const bool waiting =
      step == kKeyboardPollCost && pc_.KeysWaiting() == 0 && (pc_.ReadPort61() & 3) != 3;
  // With a limit of 10 minutes this takes effect from 11 counted minutes.
  if (waiting && !in_demo_ && Counted() >= limit_ + CyclesFromSeconds(kGraceSeconds))
    break_due_ = true;
}

void SessionClock::OnEvent(const ProgramEvent& event) {
  if (!Limited() || break_due_) return;
  // Decided before the flags below change, because the question that ends a tune's wait also
  // clears `after_tune_`.
  const bool stop = std::holds_alternative<event::Menu>(event) ||
                    (after_tune_ && std::holds_alternative<event::Question>(event));
  if (const auto* activity = std::get_if<event::Activity>(&event)) in_activity_ = activity->enter;
  if (const auto* demo = std::get_if<event::Demo>(&event)) in_demo_ = demo->on;
  if (std::holds_alternative<event::Tune>(event)) after_tune_ = in_activity_;
  if (std::holds_alternative<event::Question>(event)) after_tune_ = false;
  // Called after both flags are up to date, so that entering a demonstration pauses the count at
  // this very event.
  Count(in_activity_ && !in_demo_);
  if (stop && !in_demo_ && Counted() >= limit_) break_due_ = true;
}

}  // namespace bj::host
