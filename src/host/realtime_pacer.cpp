// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/realtime_pacer.h"
#include "host/host_names.h"

#include <algorithm>
#include <cmath>

namespace bj::host {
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

void RealtimePacer::Start(Pc& pc) {
  const double wall = backend_.NowMs();
  Rebase(pc.Now(), wall);
  next_service_ = pc.Now() + kServiceEvery;
  next_input_ms_ = wall + kInputEveryMs;
  next_present_ms_ = wall;
  next_turn_ms_ = wall + turn_every_ms_;
  // Nobody has typed yet: an idle start runs far ahead at once, and the
  // first key is the first after an absence.
  last_key_ms_ = wall - kAbsentMs;
  owed_ms_ = 0;
  owed_far_ms_ = 0;
  running_ahead_ = false;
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
  // as close to its wall time as the program's steps allow; a quiet run
  // ahead ends at the first screen write.
  if (pc.Now() < next_service_ && held_sound_.empty() && !(running_ahead_ && FramePending(pc))) {
    return;
  }
  next_service_ = pc.Now() + kServiceEvery;
  running_ahead_ = false;
  Service(pc);
}

void RealtimePacer::OnSpeaker(const SpeakerEvent& event) {
  held_sound_.push_back(event);
  backend_.SoundComing();
}

void RealtimePacer::Service(Pc& pc) {
  const Cycles now = pc.Now();
  double wall = backend_.NowMs();
  if (const double behind = wall - WallOf(now); behind > kStallLimitMs) {
    // What the keys owed is paid by the stall as far as it goes.
    const double paid = std::min(owed_ms_, behind);
    owed_ms_ -= paid;
    owed_far_ms_ = std::max(0.0, owed_far_ms_ - (behind - paid));
    Rebase(now, wall);
  }
  if (wall >= next_input_ms_) {
    TakeInput(pc);
    next_input_ms_ = wall + kInputEveryMs;
    wall = backend_.NowMs();
  }
  PutOutDue(pc, wall);
  const bool quiet = Quiet(pc);
  GiveBack(pc, wall, quiet);
  const double limit = quiet ? QuietRunAheadMs(wall) : kBusyRunAheadMs;
  const double ahead = WallOf(now) - wall;
  if (ahead > limit) {
    WaitFor(pc, WallOf(now));
  } else if (quiet && ahead > 0) {
    // Until it is `limit` ahead nothing depends on the clock, unless the
    // program writes the screen or the speaker first. (At a fast speed at
    // most `limit` of machine time, so that the page still gets its turns.)
    const double free_ms = std::min((limit - ahead) * speed_, limit);
    next_service_ =
        std::max(next_service_, now + CyclesFromMicros(static_cast<uint64_t>(free_ms * 1000)));
    running_ahead_ = true;
  } else if (turn_every_ms_ > 0 && wall >= next_turn_ms_) {
    backend_.WaitUntil(wall);  // no time: just the turn
    TakeInput(pc);
    next_turn_ms_ = backend_.NowMs() + turn_every_ms_;
  }
}

void RealtimePacer::GiveBack(Pc& pc, double wall_ms, bool quiet) {
  // What the keys owe is given back as a longer sleep: the keys' own
  // leads (a few milliseconds each) once their answer is out, what was
  // run far ahead only when nothing waits to go out after a long spell
  // without keys, so that no tune or animation answering a key stops for
  // it.
  double back = 0;
  if (owed_ms_ > 0 && (answered_ || wall_ms - last_key_ms_ >= kAnswerMs)) {
    back += owed_ms_;
    owed_ms_ = 0;
  }
  if (owed_far_ms_ > 0 && quiet && wall_ms - last_key_ms_ >= kLongSpellMs) {
    back += owed_far_ms_;
    owed_far_ms_ = 0;
  }
  if (back > 0) Rebase(pc.Now(), WallOf(pc.Now()) + back);
}

double RealtimePacer::QuietRunAheadMs(double wall_ms) const {
  return wall_ms - last_key_ms_ >= kLongSpellMs ? kIdleRunAheadMs : kBusyRunAheadMs;
}

void RealtimePacer::WaitFor(Pc& pc, double until_ms) {
  const bool holding_output = !Quiet(pc);
  for (;;) {
    const double wall = backend_.NowMs();
    PutOutDue(pc, wall);
    if (wall >= until_ms || (holding_output && Quiet(pc))) break;
    double wake = until_ms;
    if (!held_sound_.empty()) wake = std::min(wake, WallOf(held_sound_.front().at));
    if (FramePending(pc)) wake = std::min(wake, FrameDueMs(pc));
    backend_.WaitUntil(std::max(wake, wall));
    // The key's answer goes out once the program has made it.
    if (TakeInput(pc)) break;
  }
  const double wall = backend_.NowMs();
  next_input_ms_ = wall + kInputEveryMs;
  next_turn_ms_ = wall + turn_every_ms_;
}

bool RealtimePacer::TakeInput(Pc& pc) {
  const int before = pc.KeysWaiting();
  backend_.TakeInput(pc);
  if (pc.KeysWaiting() <= before) return false;
  // The program takes the key now and what it shows next goes out at
  // once; the machine time it ran ahead is owed, unless nobody was there.
  const double wall = backend_.NowMs();
  const double since_key_ms = wall - last_key_ms_;
  last_key_ms_ = wall;
  if (const double ahead = WallOf(pc.Now()) - wall; ahead > 0) {
    if (since_key_ms < kLongSpellMs) {
      owed_ms_ += ahead;
    } else if (since_key_ms < kAbsentMs) {
      owed_far_ms_ += ahead;
    }
    Rebase(pc.Now(), wall);
  }
  answered_ = false;
  // The answer is not held back for the frame's pace either.
  next_present_ms_ = std::min(next_present_ms_, wall);
  if (FramePending(pc)) {
    key_generation_ = pc.VideoGeneration();
    key_hold_until_ms_ = wall + kFrameMs;
  }
  return true;
}

void RealtimePacer::PutOutDue(Pc& pc, double wall_ms) {
  while (!held_sound_.empty() && WallOf(held_sound_.front().at) <= wall_ms) {
    const SpeakerEvent event = held_sound_.front();
    held_sound_.pop_front();
    sounding_ = event.sounding;
    backend_.Sound(event, WallOf(event.at));
  }
  backend_.SoundDueUntil(MachineAt(wall_ms, pc.Now()));
  if (FramePending(pc) && wall_ms >= FrameDueMs(pc)) {
    shown_generation_ = pc.VideoGeneration();
    next_present_ms_ = wall_ms + kFrameMs;
    answered_ = true;
    backend_.Present(pc);
  }
}

double RealtimePacer::FrameDueMs(const Pc& pc) const {
  const double due = std::max(next_present_ms_, WallOf(pc.VideoChangedAt()));
  // The frame from before a key, the program not having drawn since, would
  // show the key's moment without its answer: it waits a frame for it.
  return pc.VideoGeneration() == key_generation_ ? std::max(due, key_hold_until_ms_) : due;
}

bool RealtimePacer::Quiet(const Pc& pc) const {
  return held_sound_.empty() && !sounding_ && !FramePending(pc);
}

}  // namespace bj::host
