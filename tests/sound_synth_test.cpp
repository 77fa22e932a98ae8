// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker synth: what a note sounds like in samples, and that the
// samples do not depend on how the rendering is cut up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "backends/headless/headless_host.h"
#include "host/speaker_synth.h"
#include "shell/program.h"
#include "sound/tones.h"
#include "support/every_layer.h"

namespace bj {
namespace {

using host::SpeakerSynth;
using platform::Cycles;
using platform::SpeakerEvent;

constexpr double kRate = SpeakerSynth::kSampleRate;

struct Span {
  std::size_t first = 0, last = 0;  // samples of the first and last edge
};

int Slope(const std::vector<int16_t>& s, std::size_t i) {
  return std::abs(s[i] - s[i - 1]);
}

// Where the square's first and last edges are: the steepest sample of the
// first and of the last run of steep samples. Between edges and after the
// end the filtered wave changes slowly.
Span EdgeSpan(const std::vector<int16_t>& s) {
  const std::size_t n = s.size();
  int steepest = 0;
  for (std::size_t i = 1; i < n; ++i) steepest = std::max(steepest, Slope(s, i));
  const auto steep = [&](std::size_t i) { return steepest > 0 && Slope(s, i) * 4 >= steepest; };
  std::size_t i = 1;
  while (i < n && !steep(i)) ++i;
  std::size_t first = i;
  for (; i < n && steep(i); ++i) {
    if (Slope(s, i) > Slope(s, first)) first = i;
  }
  std::size_t j = n - 1;
  while (j > 0 && !steep(j)) --j;
  std::size_t last = j;
  for (; j > 0 && steep(j); --j) {
    if (Slope(s, j) > Slope(s, last)) last = j;
  }
  return {first, last};
}

// Mean frequency from the rising zero crossings between two samples.
double FrequencyBetween(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double at =
          static_cast<double>(i - 1) + s[i - 1] / static_cast<double>(s[i - 1] - s[i]);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) / (last - first) * kRate;
}

TEST(SpeakerSynth, TheSNoteSoundsAt394HzFor50To60Ms) {
  headless::HeadlessConfig config;
  config.capture_sound = true;
  headless::HeadlessHost host(config);
  platform::EmptyDrive drive;
  platform::Pc pc(host, drive);
  Program p(pc);
  pc.Spend(platform::CyclesFromMicros(7'300));
  PlayNote(p, 7, 3);
  pc.Spend(platform::CyclesFromMicros(40'000));
  const std::vector<int16_t> sound = host.Sound(pc.Now());

  const Span span = EdgeSpan(sound);
  ASSERT_LT(span.first, span.last);
  const double ms = (span.last - span.first) / kRate * 1000;
  const double sample_ms = 1000 / kRate;
  EXPECT_GE(ms, 50 - sample_ms);
  EXPECT_LE(ms, 60 + sample_ms);
  // Well inside the note, away from its start and end.
  const std::size_t margin = static_cast<std::size_t>(0.005 * kRate);
  EXPECT_NEAR(FrequencyBetween(sound, span.first + margin, span.last - margin), 1'193'182.0 / 3025,
              0.2);
  EXPECT_TRUE(std::all_of(sound.begin(), sound.begin() + span.first - 20,
                          [](int16_t v) { return v == 0; }));
}

TEST(SpeakerSynth, EveryTableNoteSoundsAtTheTimerClockOverItsDivisor) {
  for (std::size_t i = 1; i < FrequencyTable.size(); i += 4) {
    const uint16_t divisor = ToneDivisor(FrequencyTable[i]);
    SCOPED_TRACE(divisor);
    SpeakerSynth synth;
    synth.Push({1'000, true, divisor});
    synth.Push({1'000 + platform::kTimerHz / 4, false, divisor});
    std::vector<int16_t> out;
    synth.RenderUntil(platform::kTimerHz / 2, out);
    EXPECT_NEAR(FrequencyBetween(out, 2'000, 10'000), 1'193'182.0 / divisor, 0.05);
  }
}

TEST(SpeakerSynth, LoudnessStaysModestAndNeverClips) {
  struct Case {
    double volume;
    double min_dbfs, max_dbfs;  // of the loudest sample over the notes
  };
  const std::vector<Case> cases = {{SpeakerSynth::kDefaultVolume, -14, -11}, {1.0, -11, -6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    int loudest = 0;
    for (const uint16_t hz : {196, 440, 784, 1244}) {
      SpeakerSynth synth;
      synth.SetVolume(c.volume);
      synth.Push({0, true, ToneDivisor(hz)});
      synth.Push({platform::kTimerHz / 5, false, ToneDivisor(hz)});
      std::vector<int16_t> out;
      synth.RenderUntil(platform::kTimerHz / 4, out);
      for (const int16_t v : out) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    }
    const double dbfs = 20 * std::log10(loudest / 32768.0);
    EXPECT_GE(dbfs, c.min_dbfs);
    EXPECT_LE(dbfs, c.max_dbfs);
  }
}

TEST(SpeakerSynth, SamplesDoNotDependOnHowRenderingIsCut) {
  const std::vector<SpeakerEvent> events = {
      {10'007, true, 3025},   {40'000, true, 1069},    {81'234, false, 1069}, {81'534, true, 6790},
      {150'001, false, 6790}, {150'002, true, 65'535}, {200'000, false, 0},
  };
  const Cycles end = 260'000;
  SpeakerSynth whole;
  for (const SpeakerEvent& e : events) whole.Push(e);
  std::vector<int16_t> expected;
  whole.RenderUntil(end, expected);

  SpeakerSynth pieces;
  std::vector<int16_t> got;
  std::size_t next = 0;
  // Events are handed over just before they are due, rendering in uneven
  // steps as an audio callback would.
  for (Cycles t = 0; t < end; t += 997 + (t % 3) * 1'500) {
    while (next < events.size() && events[next].at < t + 3'000) pieces.Push(events[next++]);
    pieces.RenderUntil(t, got);
  }
  pieces.RenderUntil(end, got);
  EXPECT_EQ(got, expected);
}

TEST(SpeakerSynth, FallsSilentAfterANoteAndMarksItselfQuiet) {
  SpeakerSynth synth;
  EXPECT_TRUE(synth.Quiet());
  synth.Push({0, true, 3025});
  synth.Push({platform::CyclesFromMicros(60'000), false, 3025});
  EXPECT_FALSE(synth.Quiet());
  std::vector<int16_t> out;
  synth.RenderUntil(platform::CyclesFromMicros(200'000), out);
  EXPECT_TRUE(synth.Quiet());
  const std::size_t tail = static_cast<std::size_t>(0.15 * kRate);
  EXPECT_TRUE(std::all_of(out.begin() + tail, out.end(), [](int16_t v) { return v == 0; }));
}

TEST(SpeakerSynth, AChangeThatComesLateTakesEffectAtOnce) {
  SpeakerSynth synth;
  std::vector<int16_t> out;
  synth.RenderUntil(44'100, out);   // about 37 ms of silence
  synth.Push({1'000, true, 3025});  // due long ago
  out.clear();
  synth.RenderUntil(44'100 + platform::CyclesFromMicros(5'000), out);
  const Span span = EdgeSpan(out);
  EXPECT_LT(span.first, 2u * SpeakerSynth::kStepDelay);
}

}  // namespace
}  // namespace bj
