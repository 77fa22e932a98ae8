// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps machine time in step with a wall clock for the backends that a
// person watches (the window and the page): one anchor between the two
// clocks, when to sleep, when a changed screen goes up, when each speaker
// change is handed to the sound, and where typed keys enter the machine.
// The backend supplies only the clock, the wait, the present and the
// sound; so this part runs under tests with a made-up clock.
//
// Idle at the limit: while the program only polls the keyboard (nothing
// waits to be shown, the speaker is silent) the machine runs ahead of the
// wall clock until it next writes the screen or the speaker, and the host
// sleeps until that change is due or until input comes; once it has gone
// out the machine runs ahead again. How far it may run ahead depends on
// the keys: far (kIdleRunAheadMs) only after a long spell without one, a
// few milliseconds while keys come. A key that comes while the machine is
// ahead is taken at once and the anchor moved, so that its effect goes out
// at once; the lead it skipped is owed and given back as a longer sleep: a
// few milliseconds once the key's answer is out, a far lead only at a
// quiet moment after the next long spell without keys; so machine time
// keeps to wall time while a child plays. Only the first key after an
// absence (kAbsentMs, or since the start) gives its lead away: machine
// time then starts again from the child's return. A screen change or a
// speaker change is never put out before the wall time of its machine time
// under the anchor in force, so every animation and tune keeps its pace.
#pragma once

#include <cstdint>
#include <deque>

#include "host/host_names.h"
#include "platform/pc.h"

namespace bj::host {

inline constexpr double kSlowestSpeed = 0.1;
inline constexpr double kFastestSpeed = 1000;

// A speed asked for (the page's ?speed=): real time when absent or not a
// number.
double ClampSpeed(double speed);

// What a backend does for the pacer. All calls come from the program's
// thread, from inside Host::OnTime or Host::OnSpeaker.
class PacerBackend {
 public:
  virtual ~PacerBackend() = default;
  // The wall clock, in milliseconds.
  virtual double NowMs() = 0;
  // Returns at wall time until_ms, or before it as soon as input is
  // waiting (at once when some already is).
  virtual void WaitUntil(double until_ms) = 0;
  // Hands whatever input has come to the machine: keys through
  // Pc::PushKey, Num Lock, a dropped disk; may throw QuitRequested.
  virtual void TakeInput(Pc& pc) = 0;
  // Puts the display memory on the screen.
  virtual void Present(const Pc& pc) = 0;
  // A speaker change is coming (it is handed over at its wall time): the
  // sound output may get ready for it now.
  virtual void SoundComing() {}
  // The speaker change, handed over at or just after its wall time due_ms.
  virtual void Sound(const SpeakerEvent& event, double due_ms) = 0;
  // Machine time has come due up to `machine` (for a backend that renders
  // its sound from the program's thread).
  virtual void SoundDueUntil(Cycles /*machine*/) {}
  // From now on machine time `machine` is due at wall time `wall_ms`: at
  // the start, after a stall, and when a key comes while the machine is
  // ahead. Every output is due by the anchor in force when it goes out.
  virtual void Anchored(Cycles /*machine*/, double /*wall_ms*/) {}
};

class RealtimePacer {
 public:
  // After kLongSpellMs without a key, while nothing is shown or sounded,
  // the machine may run this far ahead: a little above the menu
  // backdrop's one-second step, so that an idle menu sleeps once per step;
  // a screen that never changes wakes the host once per bound.
  static constexpr double kIdleRunAheadMs = 1100;
  static constexpr double kLongSpellMs = 5000;
  // A key after this long without one (or the first) ends an absence.
  static constexpr double kAbsentMs = 60'000;
  // A key's answer is out once a frame has gone up after it, or this long
  // after it.
  static constexpr double kAnswerMs = 100;
  // While keys come, and while something moves or sounds, sleeps start
  // this far ahead: less than a frame, so that animations paced by page
  // copies show every one. It bounds what a key taken in such a time can
  // be owed, as kIdleRunAheadMs bounds it for the first key after a long
  // spell.
  static constexpr double kBusyRunAheadMs = 10;
  // Further behind than this, the process was stopped or starved: carry
  // on from now rather than racing to catch up.
  static constexpr double kStallLimitMs = 250;
  // At most one present per 60 Hz frame, a little short so that
  // millisecond waits do not skip frames.
  static constexpr double kFrameMs = 16;
  // Input is looked at this often while the machine runs (it is always
  // looked at after a wait).
  static constexpr double kInputEveryMs = 8;

  // `turn_every_ms` > 0: even a machine that is behind (a fast speed)
  // waits for no time this often, so that a browser gets its turn.
  RealtimePacer(PacerBackend& backend, double speed = 1, double turn_every_ms = 0);

  // Ties the machine's present time to the wall clock now.
  void Start(Pc& pc);

  // From Host::OnTime and Host::OnSpeaker.
  void OnTime(Pc& pc);
  void OnSpeaker(const SpeakerEvent& event);

  // The wall time at which machine time `machine` is due, by the anchor
  // in force.
  double WallOf(Cycles machine) const;

 private:
  void Service(Pc& pc);
  void Rebase(Cycles machine, double wall_ms);
  // Sleeps until `until_ms`, putting out what comes due on the way; ends
  // early when a key comes, and when it began with something waiting to go
  // out, as soon as all of it has (the machine may then run ahead again).
  void WaitFor(Pc& pc, double until_ms);
  // Takes input; true when it brought a key. A key while the machine is
  // ahead moves the anchor to now and owes the lead; a frame waiting then
  // is held until the program has drawn its answer to the key.
  bool TakeInput(Pc& pc);
  // Gives back what the keys owe, when it may (see kLongSpellMs).
  void GiveBack(Pc& pc, double wall_ms, bool quiet);
  // How far the machine may run ahead while quiet.
  double QuietRunAheadMs(double wall_ms) const;
  void PutOutDue(Pc& pc, double wall_ms);
  bool FramePending(const Pc& pc) const { return pc.VideoGeneration() != shown_generation_; }
  double FrameDueMs(const Pc& pc) const;
  bool Quiet(const Pc& pc) const;
  // Machine time due at wall time `wall_ms`, at most `now`.
  Cycles MachineAt(double wall_ms, Cycles now) const;

  PacerBackend& backend_;
  const double speed_;
  const double turn_every_ms_;
  Cycles base_machine_ = 0;
  double base_wall_ms_ = 0;
  Cycles next_service_ = 0;
  double next_input_ms_ = 0;
  double next_present_ms_ = 0;
  double next_turn_ms_ = 0;
  double owed_ms_ = 0;      // by keys while keys come
  double owed_far_ms_ = 0;  // by keys after a long spell
  double last_key_ms_ = 0;
  bool answered_ = false;  // a frame has gone up since the last key
  // The machine may run to next_service_ without the clock unless it
  // writes the screen (a quiet run ahead).
  bool running_ahead_ = false;
  uint64_t shown_generation_ = 0;
  // The frame waiting when the last key came, held until then unless the
  // program draws again first.
  uint64_t key_generation_ = 0;
  double key_hold_until_ms_ = 0;
  std::deque<SpeakerEvent> held_sound_;  // written, not yet due
  bool sounding_ = false;                // as last handed over
};

}  // namespace bj::host
