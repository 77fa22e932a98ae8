// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_host.h"

#include <algorithm>

#include "platform/keymap.h"
#include "platform/screenshot.h"

namespace bj::platform {

// Plays scripted input and takes screenshots as machine time reaches them. OnTime moves two
// indices that only go forward and stops at the first entry not yet due, so both lists must be in
// time order: the shots are sorted here, with ties left in the order given, while the inputs must
// arrive sorted. Speaker events go to the synthesizer on the way, and Sound renders them on
// request.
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
        // Num Lock is looked up at delivery, so a switch earlier in this same loop already counts.
        // With it off, keypad '8' becomes character 0 with scan code 0x48, the up arrow.
        pc.PushKey(in.keypad ? KeypadKey(static_cast<char>(in.key.ch), pc.NumLock()) : in.key);
        break;
    }
  }
  while (next_shot_ < config_.shots.size() && config_.shots[next_shot_].at <= now) {
    const Shot& shot = config_.shots[next_shot_++];
    // A failed shot is only noted; the run goes on.
    if (!WriteScreenshot(pc.Video(), shot.path)) errors_.push_back("cannot write " + shot.path);
  }
  if (watch) watch(pc);
  // Comes last, so input and shots due at exactly the end time are still handled before the
  // exception unwinds the program.
  if (config_.until && now >= *config_.until) throw QuitRequested{};
}

void HeadlessHost::OnSpeaker(const SpeakerEvent& event) {
  if (config_.capture_sound) synth_.Push(event);
}

const std::vector<int16_t>& HeadlessHost::Sound(Cycles until) {
  synth_.RenderUntil(until, sound_);
  return sound_;
}

}  // namespace bj::platform
