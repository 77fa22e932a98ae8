// SPDX-License-Identifier: GPL-3.0-or-later
// Sound held back on its way out of the machine, never inside it: while a
// demonstration runs under demo = quiet, or while the backend asks (the
// session's break card), every speaker change reaches the device or the
// WAV file as silence. The program, its trace and its timing stay as they
// are; only what is heard changes.
#pragma once

#include "host/host_names.h"
#include "platform/pc.h"
#include "services/events.h"

namespace bj::host {

class SoundHold final : public EventListener {
 public:
  explicit SoundHold(bool quiet_demo = false) : quiet_demo_(quiet_demo) {}

  void OnEvent(const ProgramEvent& event) override {
    if (const auto* demo = std::get_if<event::Demo>(&event)) in_demo_ = demo->on;
  }
  void SetHeld(bool held) { held_ = held; }
  bool Holding() const { return held_ || (quiet_demo_ && in_demo_); }

  // The speaker change as it is to be heard.
  SpeakerEvent Heard(SpeakerEvent event) const {
    if (Holding()) event.sounding = false;
    return event;
  }

 private:
  bool quiet_demo_;
  bool in_demo_ = false;
  bool held_ = false;
};

}  // namespace bj::host
