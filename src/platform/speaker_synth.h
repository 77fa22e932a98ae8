// Turns the speaker's changes into sound: a square wave at 1,193,182 /
// divisor Hz while both port bits are set, silence otherwise. Shared by
// every backend, so that the desktop, a headless WAV capture and the web
// page sound the same.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/pc.h"

namespace bj::platform {

class SpeakerSynth {
 public:
  static constexpr int kSampleRate = 44'100;

  explicit SpeakerSynth(int sample_rate = kSampleRate);

  // Loudness from 0 (silent) to 1.
  void SetVolume(double volume) { volume_ = volume; }

  // A change of the speaker; events come in time order.
  void Push(const SpeakerEvent& event) { events_.push_back(event); }

  // Appends the samples that cover machine time up to `until`.
  void RenderUntil(Cycles until, std::vector<int16_t>& out);

  // Machine time up to which samples have been rendered.
  Cycles RenderedUntil() const;

 private:
  int sample_rate_;
  double volume_ = 0.5;
  std::deque<SpeakerEvent> events_;
  bool sounding_ = false;
  uint16_t divisor_ = 0;
  uint64_t samples_done_ = 0;
  double phase_ = 0.0;  // position in the square's period, 0..1
};

}  // namespace bj::platform
