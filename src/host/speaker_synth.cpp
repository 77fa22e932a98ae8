// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/speaker_synth.h"
#include "host/host_names.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bj::host {
namespace {

// The band-limited step: a windowed sinc (cut off at 0.45 of the sample
// rate, Blackman window, 2 x kStepDelay samples wide), integrated. It is
// kept as per-sample increments for kPhases sub-sample positions, each row
// summing to 1, so that a step adds exactly its height once it has passed.
constexpr int kPhases = 256;
constexpr int kTaps = 2 * SpeakerSynth::kStepDelay + 1;
constexpr double kCutoff = 0.45;

using StepRow = std::array<double, kTaps>;
using StepTable = std::array<StepRow, kPhases>;

StepTable BuildStepTable() {
  constexpr int kHalf = SpeakerSynth::kStepDelay;
  constexpr int kSpan = 2 * kHalf * kPhases;  // fine grid points across the step
  // The impulse on the fine grid, x in samples from the centre.
  std::vector<double> impulse(kSpan + 1);
  for (int j = 0; j <= kSpan; ++j) {
    const double x = static_cast<double>(j) / kPhases - kHalf;
    const double arg = 2 * kCutoff * x;
    const double sinc =
        arg == 0 ? 1.0 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
    const double w = 2 * std::numbers::pi * j / kSpan;
    const double blackman = 0.42 - 0.5 * std::cos(w) + 0.08 * std::cos(2 * w);
    impulse[j] = sinc * blackman;
  }
  // Its running integral, scaled to end at exactly 1.
  std::vector<double> step(kSpan + 1, 0.0);
  for (int j = 1; j <= kSpan; ++j) step[j] = step[j - 1] + 0.5 * (impulse[j - 1] + impulse[j]);
  const double total = step[kSpan];
  for (double& s : step) s /= total;
  const auto at = [&](int j) { return j <= 0 ? 0.0 : j >= kSpan ? 1.0 : step[j]; };

  // An edge at fraction phase / kPhases past sample k moves samples
  // k + 1 ... k + kTaps; sample k + 1 + i sits (1 + i) * kPhases - phase
  // fine points after the start of the step.
  StepTable table{};
  for (int phase = 0; phase < kPhases; ++phase) {
    for (int i = 0; i < kTaps; ++i) {
      table[phase][i] = at((1 + i) * kPhases - phase) - at(i * kPhases - phase);
    }
  }
  return table;
}

const StepTable& Steps() {
  static const StepTable table = BuildStepTable();
  return table;
}

// Divisors below this give a tone above 20 kHz: silent after the filters,
// and rendered as silence so that a runaway divisor cannot cost time.
constexpr uint32_t kMinAudibleDivisor = 60;

// Scales the filtered square to 16-bit samples. The high-pass lets each
// edge of the +1 / -1 square overshoot, most in the lowest notes, where
// the peaks reach 2.27; at volume 1 they come to about -9 dBFS.
constexpr double kLowestNotePeak = 2.27;
constexpr double kFullVolumeScale = 32767.0 * 0.355 / kLowestNotePeak;

constexpr double kSettled = 1e-9;

constexpr Cycles kNever = ~Cycles{0};

}  // namespace

bool SpeakerSynth::Biquad::Settled() const {
  return std::abs(z1) < kSettled && std::abs(z2) < kSettled;
}

SpeakerSynth::SpeakerSynth(int sample_rate) : sample_rate_(static_cast<uint64_t>(sample_rate)) {
  Steps();  // build the table now rather than in the first note
  const auto design = [&](double hz, bool high) {
    const double w0 = 2 * std::numbers::pi * hz / sample_rate;
    const double alpha = std::sin(w0) / (2 * std::numbers::sqrt2 / 2);  // Q = 1 / sqrt 2
    const double c = std::cos(w0);
    const double a0 = 1 + alpha;
    Biquad f;
    f.b0 = (high ? (1 + c) / 2 : (1 - c) / 2) / a0;
    f.b1 = (high ? -(1 + c) : 1 - c) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
  };
  high_pass_ = design(120.0, true);
  low_pass_ = design(4300.0, false);
  SetVolume(kDefaultVolume);
}

void SpeakerSynth::SetVolume(double volume) {
  gain_ = std::clamp(volume, 0.0, 1.0) * kFullVolumeScale;
}

Cycles SpeakerSynth::CycleOfSample(uint64_t sample) const {
  return (sample * kTimerHz + sample_rate_ - 1) / sample_rate_;
}

Cycles SpeakerSynth::RenderedUntil() const {
  return samples_done_ * kTimerHz / sample_rate_;
}

bool SpeakerSynth::Quiet() const {
  return !toggling_ && events_.empty() && samples_done_ >= ring_busy_until_ &&
         high_pass_.Settled() && low_pass_.Settled();
}

void SpeakerSynth::RenderUntil(Cycles until, std::vector<int16_t>& out) {
  const uint64_t target = until * sample_rate_ / kTimerHz;
  if (target <= samples_done_) return;
  const std::size_t old_size = out.size();
  out.resize(old_size + (target - samples_done_));
  Render(out.data() + old_size, out.size() - old_size);
}

void SpeakerSynth::Render(int16_t* out, std::size_t count) {
  while (count > 0) {
    const std::size_t n = std::min(count, kChunk);
    RenderChunk(out, n);
    out += n;
    count -= n;
  }
}

void SpeakerSynth::RenderChunk(int16_t* out, std::size_t count) {
  const uint64_t first = samples_done_;
  const uint64_t end = first + count;
  AdvanceWave(CycleOfSample(end));
  if (!toggling_ && first >= ring_busy_until_) {
    integrated_ = 0;  // every step has landed and the speaker is at rest
    if (high_pass_.Settled() && low_pass_.Settled()) {
      high_pass_.Clear();
      low_pass_.Clear();
      std::fill(out, out + count, int16_t{0});
      samples_done_ = end;
      return;
    }
  }
  for (uint64_t n = first; n < end; ++n) {
    double& pending = ring_[n & (kRingSize - 1)];
    integrated_ += pending;
    pending = 0;
    const double y = low_pass_.Run(high_pass_.Run(integrated_)) * gain_;
    *out++ = static_cast<int16_t>(std::lround(std::clamp(y, -32768.0, 32767.0)));
  }
  samples_done_ = end;
}

void SpeakerSynth::AdvanceWave(Cycles end) {
  for (;;) {
    const Cycles event_at = events_.empty() ? kNever : std::max(events_.front().at, wave_done_);
    const Cycles edge_at = toggling_ ? next_edge_ : kNever;
    if (std::min(event_at, edge_at) >= end) break;
    if (edge_at < event_at) {
      AddStep(edge_at, -2 * level_);
      level_ = -level_;
      next_edge_ += level_ > 0 ? high_cycles_ : low_cycles_;
      wave_done_ = edge_at;
    } else {
      const SpeakerEvent event = events_.front();
      events_.pop_front();
      ApplyEvent(event, event_at);
      wave_done_ = event_at;
    }
  }
  wave_done_ = std::max(wave_done_, end);
}

void SpeakerSynth::ApplyEvent(const SpeakerEvent& event, Cycles at) {
  const uint32_t divisor = event.divisor == 0 ? 65'536u : event.divisor;
  const bool audible = event.sounding && divisor >= kMinAudibleDivisor;
  // Timer mode 3: the output is high for the first (larger) half.
  high_cycles_ = (divisor + 1) / 2;
  low_cycles_ = divisor / 2;
  if (audible && !toggling_) {
    // The gate opens: the counter reloads and the output starts high.
    AddStep(at, 1.0);
    level_ = 1.0;
    toggling_ = true;
    next_edge_ = at + high_cycles_;
  } else if (!audible && toggling_) {
    AddStep(at, -level_);
    level_ = 0;
    toggling_ = false;
  }
  // A new divisor while sounding takes effect from the next half period.
}

void SpeakerSynth::AddStep(Cycles at, double delta) {
  const uint64_t position = at * sample_rate_;  // in 1 / kTimerHz samples
  uint64_t sample = position / kTimerHz;
  uint64_t phase = (position % kTimerHz * kPhases + kTimerHz / 2) / kTimerHz;
  if (phase == kPhases) {
    phase = 0;
    ++sample;
  }
  const StepRow& row = Steps()[phase];
  for (int i = 0; i < kTaps; ++i) ring_[(sample + 1 + i) & (kRingSize - 1)] += delta * row[i];
  ring_busy_until_ = std::max(ring_busy_until_, sample + 1 + kTaps);
}

}  // namespace bj::host
