// SPDX-License-Identifier: GPL-3.0-or-later
// The headless backend: no window and no audio device. Machine time runs
// as fast as the processor allows; keys come from a script at their
// machine times; screenshots and sound are written to files.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backends/headless/headless_names.h"
#include "backends/headless/key_script.h"
#include "host/sound_hold.h"
#include "host/speaker_synth.h"
#include "platform/pc.h"
#include "support/output_file.h"

namespace bj::headless {

struct Shot {
  Cycles at = 0;
  std::string path;
};

struct HeadlessConfig {
  std::vector<ScriptedInput> inputs;  // in time order
  std::optional<Cycles> until;        // end the run at this machine time
  std::vector<Shot> shots;
  bool capture_sound = false;
};

// Where the sound of a run goes as it is made.
using SoundSink = std::function<void(std::span<const int16_t> samples)>;

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(HeadlessConfig config);

  void OnTime(Pc& pc) override;
  void OnSpeaker(const SpeakerEvent& event) override;

  // Adds an input to the script while it runs: it is delivered at its time,
  // after the inputs already scripted for the same time.
  void Schedule(const ScriptedInput& input);

  // Called at every OnTime after scripted input is delivered (tests use it
  // to watch or steer a run).
  std::function<void(Pc&)> watch;

  // The sound so far, rendered up to machine time `until`.
  const std::vector<int16_t>& Sound(Cycles until);
  // Hands the sound to `sink` a second at a time as the run goes, and
  // keeps none of it; Flush hands over the rest, up to `until`.
  void StreamSound(SoundSink sink) { sound_sink_ = std::move(sink); }
  void FlushSound(Cycles until);
  // An output written as the run goes (the trace): once a write to it has
  // failed, the next look at the clock throws OutputFailed.
  void WatchOutput(const OutputFile* file) { outputs_.push_back(file); }
  // Sound written as `hold` lets it be heard (demo = quiet).
  void HoldSoundWith(const SoundHold* hold) { hold_ = hold; }

 private:
  HeadlessConfig config_;
  std::size_t next_input_ = 0;
  std::size_t next_shot_ = 0;
  SpeakerSynth synth_;
  std::vector<int16_t> sound_;
  SoundSink sound_sink_;
  std::vector<const OutputFile*> outputs_;
  const SoundHold* hold_ = nullptr;
};

}  // namespace bj::headless
