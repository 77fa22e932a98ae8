// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/realtime_pacer.h"

#include <algorithm>
#include <cmath>

namespace bj::platform {
namespace {

// The clock is looked at every 1 ms of machine time (the program polls
// the keyboard every 250 us of it).
constexpr Cycles kServiceEvery = CyclesFromMicros(1000);

}  // namespace

// The finite test comes first so that NaN and infinities fall back to 1, as do zero and negatives;
// 0.05 becomes 0.1 and 5000 becomes 1000. WallOf divides by the result, which is therefore never
// zero.
double ClampSpeed(double speed) {
  if (!std::isfinite(speed) || speed <= 0) return 1;
  return std::fmin(std::fmax(speed, kSlowestSpeed), kFastestSpeed);
}

RealtimePacer::RealtimePacer(PacerBackend& backend, double speed, double turn_every_ms)
    : backend_(backend), speed_(ClampSpeed(speed)), turn_every_ms_(turn_every_ms) {}

// The current screen counts as already shown, so only a later change makes a frame pending, and
// that first frame need not wait out a frame interval.
void RealtimePacer::Start(Pc& pc) {
  const double wall = backend_.NowMs();
  Rebase(pc.Now(), wall);
  next_service_ = pc.Now() + kServiceEvery;
  next_input_ms_ = wall + kInputEveryMs;
  next_present_ms_ = wall;
  next_turn_ms_ = wall + turn_every_ms_;
  shown_generation_ = pc.VideoGeneration();
}

double RealtimePacer::WallOf(Cycles machine) const {
  // The unsigned difference is read as signed because a held change can be older than a moved
  // anchor; it then falls due before the anchor's wall time. At speed 2, one machine second after
  // the anchor is due 500 ms after it.
  const double since = static_cast<double>(static_cast<int64_t>(machine - base_machine_));
  return base_wall_ms_ + since * 1000 / kTimerHz / speed_;
}

Cycles RealtimePacer::MachineAt(double wall_ms, Cycles now) const {
  const double since = (wall_ms - base_wall_ms_) * speed_ * kTimerHz / 1000;
  // A negative double cannot be converted to an unsigned count, so wall times before the anchor
  // stop at the anchor.
  if (since <= 0) return std::min(base_machine_, now);
  return std::min(now, base_machine_ + static_cast<Cycles>(since));
}

void RealtimePacer::Rebase(Cycles machine, double wall_ms) {
  base_machine_ = machine;
  base_wall_ms_ = wall_ms;
  backend_.Anchored(machine, wall_ms);
}

void RealtimePacer::OnTime(Pc& pc) {
  // A held speaker change is looked at on every step, so that it goes out
  // as close to its wall time as the program's steps allow.
  if (pc.Now() < next_service_ && held_sound_.empty()) return;
  // Counted from now, not from the last deadline, so one long program step leads to one service
  // and not a burst.
  next_service_ = pc.Now() + kServiceEvery;
  Service(pc);
}

void RealtimePacer::OnSpeaker(const SpeakerEvent& event) {
  held_sound_.push_back(event);
  backend_.SoundComing();
}

void RealtimePacer::Service(Pc& pc) {
  const Cycles now = pc.Now();
  double wall = backend_.NowMs();
  if (wall - WallOf(now) > kStallLimitMs) Rebase(now, wall);
  if (wall >= next_input_ms_) {
    TakeInput(pc);
    next_input_ms_ = wall + kInputEveryMs;
    wall = backend_.NowMs();
  }
  PutOutDue(pc, wall);
  // Judged after PutOutDue, so output that has just gone out no longer holds the machine to the
  // short limit. A lead of 50 ms sleeps while a frame is pending but runs on when quiet.
  const double limit = Quiet(pc) ? kIdleRunAheadMs : kBusyRunAheadMs;
  // Worked out again here because TakeInput may have moved the anchor, which removes the lead.
  const double due = WallOf(now);
  if (due - wall > limit) {
    WaitFor(pc, due);
  } else if (turn_every_ms_ > 0 && wall >= next_turn_ms_) {
    backend_.WaitUntil(wall);  // no time: just the turn
    TakeInput(pc);
    next_turn_ms_ = backend_.NowMs() + turn_every_ms_;
  }
}

void RealtimePacer::WaitFor(Pc& pc, double until_ms) {
  // Remembered before the loop: a wait that began quiet must run to until_ms, while one that began
  // with output ends once that has gone.
  const bool holding_output = !Quiet(pc);
  for (;;) {
    const double wall = backend_.NowMs();
    PutOutDue(pc, wall);
    if (wall >= until_ms || (holding_output && Quiet(pc))) break;
    double wake = until_ms;
    if (!held_sound_.empty()) wake = std::min(wake, WallOf(held_sound_.front().at));
    if (FramePending(pc)) wake = std::min(wake, FrameDueMs(pc));
    backend_.WaitUntil(std::max(wake, wall));
    if (TakeInput(pc)) {
      // A key may have moved the anchor and so brought held changes forward; they go out before
      // the program runs on.
      PutOutDue(pc, backend_.NowMs());
      break;
    }
  }
  const double wall = backend_.NowMs();
  next_input_ms_ = wall + kInputEveryMs;
  next_turn_ms_ = wall + turn_every_ms_;
}

bool RealtimePacer::TakeInput(Pc& pc) {
  const int before = pc.KeysWaiting();
  backend_.TakeInput(pc);
  if (pc.KeysWaiting() <= before) return false;
  // The program takes the key now: the machine time it ran ahead took no
  // wall time.
  const double wall = backend_.NowMs();
  // Only a lead is given away. When the machine is behind, the anchor stays and it can still catch
  // up.
  if (WallOf(pc.Now()) > wall) Rebase(pc.Now(), wall);
  return true;
}

void RealtimePacer::PutOutDue(Pc& pc, double wall_ms) {
  while (!held_sound_.empty() && WallOf(held_sound_.front().at) <= wall_ms) {
    const SpeakerEvent event = held_sound_.front();
    held_sound_.pop_front();
    sounding_ = event.sounding;
    backend_.Sound(event, WallOf(event.at));
  }
  // Comes after the loop, so a backend that renders here already has each change that falls within
  // the time it is told of.
  backend_.SoundDueUntil(MachineAt(wall_ms, pc.Now()));
  if (FramePending(pc) && wall_ms >= FrameDueMs(pc)) {
    shown_generation_ = pc.VideoGeneration();
    next_present_ms_ = wall_ms + kFrameMs;
    backend_.Present(pc);
  }
}

double RealtimePacer::FrameDueMs(const Pc& pc) const {
  return std::max(next_present_ms_, WallOf(pc.VideoChangedAt()));
}

bool RealtimePacer::Quiet(const Pc& pc) const {
  return held_sound_.empty() && !sounding_ && !FramePending(pc);
}

}  // namespace bj::platform
