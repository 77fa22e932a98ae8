// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend's Host: keeps machine time in step with the page's
// clock, giving the browser its turn (an asynchronous sleep) whenever the
// program is ahead, and on the way hands the page's keys to the machine,
// posts the screen when it has changed (the page draws it at its next
// animation frame) and feeds the page's sound.
#pragma once

#include "platform/pc.h"
#include "platform/web/page_pacer.h"
#include "platform/web/page_screen.h"
#include "platform/web/page_sound.h"

namespace bj::platform {

class PageHost final : public Host {
 public:
  explicit PageHost(double speed);

  // Ties the machine's present time to the page's clock now.
  void Start(Pc& pc);

  void OnTime(Pc& pc) override;
  void OnSpeaker(const SpeakerEvent& event) override { sound_.Push(event); }

 private:
  void Service(Pc& pc);
  void WaitForPage(Pc& pc, double until_ms);
  void PostIfDue(Pc& pc, double now_ms);
  void TakeKeys(Pc& pc);

  PagePacer pacer_;
  PageScreen screen_;
  PageSound sound_;
  Cycles next_service_ = 0;
  double next_post_ms_ = 0;
  double next_turn_ms_ = 0;
};

}  // namespace bj::platform
