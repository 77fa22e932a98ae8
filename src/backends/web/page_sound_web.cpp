// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/page_sound.h"
#include "backends/web/web_names.h"

#include "backends/web/page_bridge.h"

namespace bj::web {

// The state is kept even before the synth exists, so that Sync can start it with a tone already
// sounding.
void PageSound::Push(const SpeakerEvent& event) {
  speaker_ = event;
  if (!synth_ || event.at < origin_) return;
  SpeakerEvent shifted = event;
  shifted.at -= origin_;
  synth_->Push(shifted);
}

void PageSound::Sync(Cycles now) {
  if (!synth_) {
    const int rate = page::SoundRate();
    if (rate <= 0) return;
    synth_.emplace(rate);
    origin_ = now;
    if (speaker_.sounding) synth_->Push({0, true, speaker_.divisor});
  }
  if (now <= origin_) return;
  if (synth_->Quiet()) {
    // Silence is not sent: the page's output rests until the next sound.
    const Cycles rendered = origin_ + synth_->RenderedUntil();
    // Moves the origin past the silence, so synth time stands still: with origin 1000, 500
    // rendered and now 1800, the origin becomes 1300 and now is again 500.
    if (now > rendered) origin_ += now - rendered;
    return;
  }
  synth_->RenderUntil(now - origin_, samples_);
  if (samples_.empty()) return;
  levels_.resize(samples_.size());
  // Scales 16-bit samples to the page's range: -32768 becomes -1, 16384 becomes 0.5.
  for (std::size_t i = 0; i < samples_.size(); ++i) levels_[i] = samples_[i] / 32768.0f;
  page::PlaySamples(levels_.data(), levels_.size());
  samples_.clear();
}

}  // namespace bj::web
