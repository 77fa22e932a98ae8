// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the speaker's changes into sound: a square wave at 1,193,182 /
// divisor Hz while both port bits are set, silence otherwise. Shared by
// every backend, so that the desktop, a headless WAV capture and the web
// page sound the same.
//
// Every edge of the square is placed at its exact machine time as a
// band-limited step (so nothing aliases and nothing clicks), and the
// result goes through the response of a small speaker: a high-pass near
// 120 Hz and a low-pass near 4.3 kHz. Output is mono 16-bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "host/host_names.h"
#include "platform/pc.h"

namespace bj::host {

class SpeakerSynth {
 public:
  static constexpr int kSampleRate = 44'100;
  // The loudness at which the peaks come to about -12 dBFS.
  static constexpr double kDefaultVolume = 0.7;
  // Samples from a change of the speaker to the middle of its band-limited
  // step in the output (about 0.36 ms at 44.1 kHz).
  static constexpr int kStepDelay = 16;

  explicit SpeakerSynth(int sample_rate = kSampleRate);

  // Loudness from 0 (silent) to 1; peaks stay below about -9 dBFS.
  void SetVolume(double volume);

  // A change of the speaker; events come in time order. One that comes
  // for a time already rendered takes effect at the next sample.
  void Push(const SpeakerEvent& event) { events_.push_back(event); }

  // Appends the samples that cover machine time up to `until`.
  void RenderUntil(Cycles until, std::vector<int16_t>& out);
  // Writes the next `count` samples.
  void Render(int16_t* out, std::size_t count);

  // Machine time up to which samples have been rendered.
  Cycles RenderedUntil() const;
  // Samples rendered so far.
  uint64_t SamplesRendered() const { return samples_done_; }
  // True when the speaker is off, no change is waiting and the last sound
  // has died away: rendering is then only writing zeros.
  bool Quiet() const;

 private:
  // Second-order filter section (transposed direct form II).
  struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
    double Run(double x) {
      const double y = b0 * x + z1;
      z1 = b1 * x - a1 * y + z2;
      z2 = b2 * x - a2 * y;
      return y;
    }
    bool Settled() const;
    void Clear() { z1 = z2 = 0; }
  };

  static constexpr std::size_t kRingSize = 512;  // power of two
  static constexpr std::size_t kChunk = 256;     // samples per inner pass

  void RenderChunk(int16_t* out, std::size_t count);
  // Applies every change and square edge before machine time `end`.
  void AdvanceWave(Cycles end);
  void ApplyEvent(const SpeakerEvent& event, Cycles at);
  // Adds a band-limited step of height `delta` at machine time `at`.
  void AddStep(Cycles at, double delta);
  // First machine cycle that falls at or after sample `sample`.
  Cycles CycleOfSample(uint64_t sample) const;

  uint64_t sample_rate_;
  double gain_ = 0;
  std::deque<SpeakerEvent> events_;

  // The ideal speaker: +1 / -1 while the square runs, 0 when off.
  double level_ = 0;
  bool toggling_ = false;
  Cycles next_edge_ = 0;
  uint32_t high_cycles_ = 0;  // counts of the high and low halves
  uint32_t low_cycles_ = 0;
  Cycles wave_done_ = 0;  // changes before this time have been applied

  // Pending step increments by sample, and their running sum.
  std::array<double, kRingSize> ring_{};
  double integrated_ = 0;
  uint64_t ring_busy_until_ = 0;  // no increments from this sample on
  uint64_t samples_done_ = 0;

  Biquad high_pass_;
  Biquad low_pass_;
};

}  // namespace bj::host
