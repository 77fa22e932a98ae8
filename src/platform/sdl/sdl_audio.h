// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker through the desktop's sound device. The program thread
// reports each speaker change and the machine time; SDL's audio thread
// renders them through the shared speaker synth a fixed small delay (about
// 16 ms) behind the wall time at which they happen, never waiting for the
// program.
#pragma once

#include <memory>

#include "platform/machine_clock.h"
#include "platform/pc.h"

namespace bj::platform {

class SdlAudio {
 public:
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the default device at 44,100 Hz mono 16-bit with loudness
  // `volume` (0..1; 0.7 puts the peaks near -12 dBFS), starting SDL's audio
  // system first if nobody has. When no device can be opened it prints one
  // warning line and returns false; every other call then does nothing.
  bool Open(double volume);
  // Stops the device; safe to call when not open, and more than once.
  void Close();

  // Program thread: the speaker changed at event.at.
  void Push(const SpeakerEvent& event);
  // Program thread, called often: machine time has reached machine_now.
  void Sync(Cycles machine_now);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bj::platform
