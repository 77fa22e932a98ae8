// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the adults' strip and the session's break: it hears
// the program's events (its sound switch, the Level) and the session's
// clock, and tells page_strip.js what to show whenever that changes.
#pragma once

#include <optional>

#include "backends/web/web_names.h"
#include "host/adults_view.h"
#include "host/session_clock.h"
#include "services/events.h"

namespace bj::web {

// The page's ?session-minutes= value, 0 when absent.
double SessionMinutesAsked();

class PageStrip final : public EventListener {
 public:
  // `session`: null without a limit.
  explicit PageStrip(SessionClock* session) : session_(session) { Tell(); }

  void OnEvent(const ProgramEvent& event) override;
  // From the host's look at input: the minutes left and the break.
  void Service();
  bool OnBreak() const { return shown_.on_break; }
  // From the host's OnTime: the session looks at the machine.
  void MachineMoved() {
    if (session_) session_->MachineMoved();
  }

 private:
  struct Shown {
    AdultsView program;
    int minutes_left = -1;
    bool on_break = false;
    bool operator==(const Shown&) const = default;
  };
  void Tell();

  SessionClock* session_;
  Shown now_;
  Shown shown_;
  bool told_ = false;
};

}  // namespace bj::web
