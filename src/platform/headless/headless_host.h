// SPDX-License-Identifier: GPL-3.0-or-later
// The headless backend: no window and no audio device. Machine time runs
// as fast as the processor allows; keys come from a script at their
// machine times; screenshots and sound are written to files.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/pc.h"
#include "platform/speaker_synth.h"

namespace bj::platform {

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

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(HeadlessConfig config);

  void OnTime(Pc& pc) override;
  void OnSpeaker(const SpeakerEvent& event) override;

  // Called at every OnTime after scripted input is delivered (tests use it
  // to watch or steer a run).
  std::function<void(Pc&)> watch;

  // The sound so far, rendered up to machine time `until`.
  const std::vector<int16_t>& Sound(Cycles until);

  // Shots that could not be written.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  HeadlessConfig config_;
  std::size_t next_input_ = 0;
  std::size_t next_shot_ = 0;
  SpeakerSynth synth_;
  std::vector<int16_t> sound_;
  std::vector<std::string> errors_;
};

}  // namespace bj::platform
