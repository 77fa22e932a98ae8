// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker through the desktop's sound device. The program thread
// hands over each speaker change at its wall time; SDL's audio thread
// renders them through the shared speaker synth a fixed small delay (about
// 16 ms) behind that wall time, never waiting for the program. After a
// second of silence the device is closed, so that its thread stops waking
// the process, and it opens again when the speaker is next written.
#pragma once

#include <memory>

#include "backends/sdl/sdl_names.h"
#include "platform/machine_clock.h"
#include "platform/pc.h"

namespace bj::sdl {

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

  // Program thread: the speaker changes, `late_ms` after the wall time at
  // which it belongs.
  void Push(const SpeakerEvent& event, double late_ms);
  // Program thread: a speaker change is coming; opens the device again if
  // it is resting.
  void Wake();
  // Program thread, before it sleeps: closes the device when the speaker
  // has been silent for a while.
  void RestIfQuiet();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bj::sdl
