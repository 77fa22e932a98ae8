// First version: a plain square wave sampled at the output rate.
#include "platform/speaker_synth.h"

#include <cmath>

namespace bj::platform {

// Turns queued speaker changes into 16-bit square wave samples. Time is derived from the count of
// samples done, so rounding does not build up from call to call, and the phase carries over so
// that the wave runs on.
SpeakerSynth::SpeakerSynth(int sample_rate) : sample_rate_(sample_rate) {}

Cycles SpeakerSynth::RenderedUntil() const {
  return samples_done_ * kTimerHz / static_cast<uint64_t>(sample_rate_);
}

void SpeakerSynth::RenderUntil(Cycles until, std::vector<int16_t>& out) {
  const uint64_t target = until * static_cast<uint64_t>(sample_rate_) / kTimerHz;
  while (samples_done_ < target) {
    const Cycles now = samples_done_ * kTimerHz / static_cast<uint64_t>(sample_rate_);
    // Of several changes due by this sample, the last one wins.
    while (!events_.empty() && events_.front().at <= now) {
      sounding_ = events_.front().sounding;
      divisor_ = events_.front().divisor;
      events_.pop_front();
    }
    double sample = 0.0;
    if (sounding_) {
      // A divisor of 0 counts as 65536, the lowest tone, about 18.2 Hz.
      const double hz = static_cast<double>(kTimerHz) / (divisor_ == 0 ? 65536.0 : divisor_);
      phase_ += hz / sample_rate_;
      phase_ -= std::floor(phase_);
      sample = phase_ < 0.5 ? 1.0 : -1.0;
    }
    out.push_back(static_cast<int16_t>(sample * volume_ * 32767.0));
    ++samples_done_;
  }
}

}  // namespace bj::platform
