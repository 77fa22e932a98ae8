// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/page_host.h"
#include "backends/web/web_names.h"

#include "backends/web/dom_keys.h"
#include "backends/web/page_bridge.h"
#include "host/break_picture.h"
#include "platform/keymap.h"

namespace bj::web {
namespace {

// Even a machine that is behind (a fast ?speed=) lets the page draw and
// take keys this often.
constexpr double kTurnEveryMs = 30;

// A keydown through the browser keys' table; a tap on the on-screen
// keyboard by its key-script name, so it types what that name types in
// the headless runner.
DomKeyResult PageKey(const page::KeyEvent& event, bool num_lock) {
  if (event.named) return {KeyFromName(event.code)};
  return TranslateDomKey({event.code, event.key, event.ctrl, event.alt, event.shift, event.repeat},
                         num_lock);
}

}  // namespace

PageHost::PageHost(double speed) : pacer_(*this, speed, kTurnEveryMs) {}

double PageHost::NowMs() {
  return page::NowMs();
}

void PageHost::WaitUntil(double until_ms) {
  page::WaitForInput(until_ms - page::NowMs());
}

void PageHost::TakeInput(Pc& pc) {
  page::KeyEvent event;
  while (page::TakeKeyEvent(event)) {
    // This key may be the one that lets the page sound: the synth starts
    // before the program hears the key, so the key's own note is whole.
    sound_.Sync(pc.Now());
    if (strip_ && strip_->OnBreak()) continue;
    const DomKeyResult result = PageKey(event, pc.NumLock());
    if (result.key) pc.PushKey(*result.key);
    if (result.toggle_num_lock) pc.ToggleNumLock();
  }
  if (strip_) {
    const bool was_on_break = strip_->OnBreak();
    strip_->Service();
    hold_.SetHeld(strip_->OnBreak());
    // The break card's picture goes up at once, over whatever the program
    // last showed.
    if (strip_->OnBreak() && !was_on_break) Present(pc);
  }
}

void PageHost::Present(const Pc& pc) {
  if (strip_ && strip_->OnBreak()) {
    screen_.Post(BreakPicture().data());
  } else {
    screen_.Post(pc.Video());
  }
}

}  // namespace bj::web
