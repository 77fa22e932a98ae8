// SPDX-License-Identifier: GPL-3.0-or-later
// A gentle limit on a session, kept by the window and the page around the
// program: machine time spent in activities counts (the idle menu and the
// demonstration do not), and once the limit is reached the break is due
// at the next natural stop: back on the menu, or a new question after a
// reward tune, never in the middle of a question. It learns all this from
// the program's events. Where no such stop comes (Draw, Names, a question
// left unanswered), the break comes anyway a minute after the limit, the
// next time the program waits for a key: that it learns from the machine's
// face the backends see, a keyboard poll with nothing typed and the
// speaker silent.
#pragma once

#include <optional>

#include "host/host_names.h"
#include "platform/pc.h"
#include "services/events.h"

namespace bj::host {

class SessionClock final : public EventListener {
 public:
  // `minutes` 0: no limit, and nothing is ever due.
  SessionClock(const Pc& pc, double minutes);

  void OnEvent(const ProgramEvent& event) override;

  bool Limited() const { return limit_ > 0; }
  // Whole minutes left, rounded up; nothing without a limit, and nothing
  // once the break has come (the card says it all).
  std::optional<int> MinutesLeft() const;
  // The break is due: the card covers the picture from now on.
  bool BreakDue() const { return break_due_; }

  // Counted time past the limit after which the break no longer waits for
  // a natural stop.
  static constexpr double kGraceSeconds = 60;
  // From the host's OnTime: machine time moved on (a poll of the keyboard
  // is one such step).
  void MachineMoved();

 private:
  Cycles Counted() const;
  void Count(bool counting);

  const Pc& pc_;
  Cycles limit_ = 0;
  Cycles counted_ = 0;
  std::optional<Cycles> counting_since_;
  bool in_activity_ = false;
  bool in_demo_ = false;
  bool after_tune_ = false;
  bool break_due_ = false;
  Cycles last_moved_ = 0;
};

}  // namespace bj::host
