// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend's Host: the real-time pacer does the pacing; this
// gives it the page's clock, a wait that gives the browser its turn and
// ends at the next keydown, the screen posted to the page (drawn at its
// next animation frame) and the page's sound, and hands the page's keys
// to the machine.
#pragma once

#include "backends/web/page_screen.h"
#include "backends/web/page_sound.h"
#include "backends/web/page_strip.h"
#include "backends/web/web_names.h"
#include "host/realtime_pacer.h"
#include "host/sound_hold.h"
#include "platform/pc.h"

namespace bj::web {

class PageHost final : public Host, private PacerBackend {
 public:
  explicit PageHost(double speed);

  // Ties the machine's present time to the page's clock now.
  void Start(Pc& pc) { pacer_.Start(pc); }

  void OnTime(Pc& pc) override {
    if (strip_) strip_->MachineMoved();
    pacer_.OnTime(pc);
  }
  void OnSpeaker(const SpeakerEvent& event) override { pacer_.OnSpeaker(hold_.Heard(event)); }

  // The adults' strip and the session's break: on a break the program
  // hears no key and the page no sound.
  void WatchAdults(PageStrip* strip) { strip_ = strip; }

 private:
  // PacerBackend.
  double NowMs() override;
  void WaitUntil(double until_ms) override;
  void TakeInput(Pc& pc) override;
  // The program's screen, or on a break the break card's picture.
  void Present(const Pc& pc) override;
  void Sound(const SpeakerEvent& event, double /*due_ms*/) override { sound_.Push(event); }
  void SoundDueUntil(Cycles machine) override { sound_.Sync(machine); }

  PageScreen screen_;
  PageSound sound_;
  RealtimePacer pacer_;
  PageStrip* strip_ = nullptr;
  SoundHold hold_;
};

}  // namespace bj::web
