// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_host.h"

#include "platform/keymap.h"
#include "platform/web/dom_keys.h"
#include "platform/web/page_bridge.h"

namespace bj::platform {
namespace {

// The program polls the keyboard every 250 us of machine time; the clock
// is looked at every 1 ms of it.
constexpr Cycles kServiceEvery = CyclesFromMicros(1000);
// When the machine is this far ahead, the browser gets its turn until the
// page's clock has caught up.
constexpr double kAheadBeforeSleepMs = 20;
// Even a machine that is behind (a fast ?speed=) lets the page draw and
// take keys this often.
constexpr double kTurnEveryMs = 30;
// One 60 Hz frame, a little short so that millisecond waits do not skip
// frames.
constexpr double kFrameMs = 16;

// A keydown through the browser keys' table; a tap on the on-screen
// keyboard by its key-script name, so it types what that name types in
// the headless runner.
DomKeyResult PageKey(const page::KeyEvent& event, bool num_lock) {
  if (event.named) return {KeyFromName(event.code)};
  return TranslateDomKey({event.code, event.key, event.ctrl, event.alt, event.shift, event.repeat},
                         num_lock);
}

}  // namespace

PageHost::PageHost(double speed) : pacer_(speed) {}

void PageHost::Start(Pc& pc) {
  const double now = page::NowMs();
  pacer_.Start(pc.Now(), now);
  next_service_ = pc.Now() + kServiceEvery;
  next_turn_ms_ = now + kTurnEveryMs;
}

void PageHost::OnTime(Pc& pc) {
  if (pc.Now() < next_service_) return;
  next_service_ = pc.Now() + kServiceEvery;
  Service(pc);
}

void PageHost::Service(Pc& pc) {
  const Cycles now = pc.Now();
  sound_.Sync(now);
  TakeKeys(pc);
  const double page_now = page::NowMs();
  const double ahead = pacer_.AheadMs(now, page_now);
  if (ahead > kAheadBeforeSleepMs) {
    WaitForPage(pc, page_now + ahead);
    return;
  }
  PostIfDue(pc, page_now);
  if (page_now >= next_turn_ms_) WaitForPage(pc, page_now);
}

void PageHost::WaitForPage(Pc& pc, double until_ms) {
  for (;;) {
    const double now = page::NowMs();
    PostIfDue(pc, now);
    double wake = until_ms;
    // A change that came too soon after the last frame goes up with the
    // next one.
    if (next_post_ms_ < wake && screen_.Changed(pc.Video())) wake = next_post_ms_;
    page::Sleep(wake - now);
    TakeKeys(pc);
    if (page::NowMs() >= until_ms) break;
  }
  next_turn_ms_ = page::NowMs() + kTurnEveryMs;
}

void PageHost::PostIfDue(Pc& pc, double now_ms) {
  if (now_ms < next_post_ms_ || !screen_.Changed(pc.Video())) return;
  screen_.Post(pc.Video());
  next_post_ms_ = now_ms + kFrameMs;
}

void PageHost::TakeKeys(Pc& pc) {
  page::KeyEvent event;
  while (page::TakeKeyEvent(event)) {
    // This key may be the one that lets the page sound: the synth starts
    // before the program hears the key, so the key's own note is whole.
    sound_.Sync(pc.Now());
    const DomKeyResult result = PageKey(event, pc.NumLock());
    if (result.key) pc.PushKey(*result.key);
    if (result.toggle_num_lock) pc.ToggleNumLock();
  }
}

}  // namespace bj::platform
