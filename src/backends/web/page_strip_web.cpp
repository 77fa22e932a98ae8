// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/page_strip.h"
#include "backends/web/web_names.h"

#include <emscripten.h>

// clang-format off
EM_JS(double, bj_session_minutes, (), { return BramblejoyStrip.sessionMinutes; });
EM_JS(void, bj_strip_show, (int sound_off, int level, int minutes_left, int on_break, int demo), {
  BramblejoyStrip.show(sound_off !== 0, level, minutes_left, on_break !== 0, demo !== 0);
});
// clang-format on

namespace bj::web {

double SessionMinutesAsked() {
  return bj_session_minutes();
}

// Only notes the event; the page hears of it at the next Service, so several events in between
// reach it as one call.
void PageStrip::OnEvent(const ProgramEvent& event) {
  now_.program.Hear(event);
}

void PageStrip::Service() {
  // Without a session both fields keep their defaults, -1 and false.
  if (session_) {
    now_.minutes_left = session_->MinutesLeft().value_or(-1);
    now_.on_break = session_->BreakDue();
  }
  Tell();
}

void PageStrip::Tell() {
  // At the constructor's call now_ and shown_ are equal, both at their defaults; told_ still lets
  // that first state through.
  if (told_ && now_ == shown_) return;
  bj_strip_show(now_.program.sound_off, now_.program.level, now_.minutes_left, now_.on_break,
                now_.program.demo);
  shown_ = now_;
  told_ = true;
}

}  // namespace bj::web
