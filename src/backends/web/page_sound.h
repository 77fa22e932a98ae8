// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker through the page's Web Audio output. The browser lets a page
// sound only after a key or a click, so the shared speaker synth starts
// then, at the speaker's state of that moment, and from there renders
// machine time as it passes; the page plays the samples a short, steady
// delay behind. Silence is skipped, not sent, so that the page's audio
// output can rest while the speaker is off.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backends/web/web_names.h"
#include "host/speaker_synth.h"
#include "platform/pc.h"

namespace bj::web {

class PageSound {
 public:
  // The speaker changed at event.at.
  void Push(const SpeakerEvent& event);
  // Machine time has come due up to `now`: renders up to it and queues
  // the samples on the page.
  void Sync(Cycles now);

 private:
  std::optional<SpeakerSynth> synth_;  // from the page's first sound on
  Cycles origin_ = 0;                  // machine time of the synth's time 0
  SpeakerEvent speaker_;               // the speaker's latest state
  std::vector<int16_t> samples_;
  std::vector<float> levels_;
};

}  // namespace bj::web
