// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/headless/headless_host.h"
#include "backends/headless/headless_names.h"

#include <algorithm>

#include "host/screenshot.h"
#include "platform/keymap.h"
#include "support/output_file.h"

namespace bj::headless {

// Runs the session's outside world from the machine clock: at each look at the clock, OnTime
// delivers the inputs that are due, then writes due screenshots, passes on sound, checks the
// outputs and may end the run by throwing. Two indices move only forward through the inputs and
// shots, so both lists must be in time order. The shots are sorted here, with shots of one time
// left in their order, while the inputs must come sorted. Speaker events reach the synth between
// looks.
HeadlessHost::HeadlessHost(HeadlessConfig config) : config_(std::move(config)) {
  std::stable_sort(config_.shots.begin(), config_.shots.end(),
                   [](const Shot& a, const Shot& b) { return a.at < b.at; });
}

void HeadlessHost::OnTime(Pc& pc) {
  const Cycles now = pc.Now();
  while (next_input_ < config_.inputs.size() && config_.inputs[next_input_].at <= now) {
    const ScriptedInput& in = config_.inputs[next_input_++];
    switch (in.kind) {
      case ScriptedInput::Kind::kNumLockOn:
        pc.SetNumLock(true);
        break;
      case ScriptedInput::Kind::kNumLockOff:
        pc.SetNumLock(false);
        break;
      case ScriptedInput::Kind::kKey:
        pc.PushKey(in.keypad ? KeypadKey(static_cast<char>(in.key.ch), pc.NumLock()) : in.key);
        break;
    }
  }
  while (next_shot_ < config_.shots.size() && config_.shots[next_shot_].at <= now) {
    const Shot& shot = config_.shots[next_shot_++];
    if (std::string problem = WriteScreenshot(pc.Video(), shot.path); !problem.empty()) {
      throw OutputFailed{std::move(problem)};
    }
  }
  if (sound_sink_ && now - synth_.RenderedUntil() >= kTimerHz) FlushSound(now);
  for (const OutputFile* file : outputs_) {
    if (!file->ok()) throw OutputFailed{file->Problem()};
  }
  if (watch) watch(pc);
  // Checked last, so what is due at the very end is still served: with the end and a shot both at
  // 10 s, the shot is written before this throws.
  if (config_.until && now >= *config_.until) throw QuitRequested{};
}

void HeadlessHost::Schedule(const ScriptedInput& input) {
  // The search starts at the first undelivered input, so one whose time has passed goes next
  // instead of landing behind the index, where it would be skipped.
  const auto first = config_.inputs.begin() + static_cast<std::ptrdiff_t>(next_input_);
  const auto at =
      std::upper_bound(first, config_.inputs.end(), input,
                       [](const ScriptedInput& a, const ScriptedInput& b) { return a.at < b.at; });
  config_.inputs.insert(at, input);
}

void HeadlessHost::OnSpeaker(const SpeakerEvent& event) {
  if (config_.capture_sound) synth_.Push(hold_ ? hold_->Heard(event) : event);
}

// Needs a sink: calling an empty std::function throws. Clearing on both sides keeps samples from
// being handed over twice.
void HeadlessHost::FlushSound(Cycles until) {
  sound_.clear();
  synth_.RenderUntil(until, sound_);
  sound_sink_(sound_);
  sound_.clear();
}

// The reference is to the member buffer, so later rendering changes what the caller sees.
const std::vector<int16_t>& HeadlessHost::Sound(Cycles until) {
  synth_.RenderUntil(until, sound_);
  return sound_;
}

}  // namespace bj::headless
