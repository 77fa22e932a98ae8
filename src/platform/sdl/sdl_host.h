// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend's Host: keeps machine time in step with the wall
// clock, sleeping while the program is ahead, and on the way hands SDL's
// events to the machine (keys, Num Lock, a dropped disk image, the window
// closing) and puts the screen in the window once per frame when it has
// changed. In kiosk mode the window's own keys and its close button do
// nothing, and holding the quit chord ends the program.
#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

#include "platform/disk_image_file.h"
#include "platform/pc.h"
#include "platform/sdl/bench_log.h"
#include "platform/sdl/kiosk_grab.h"
#include "platform/sdl/kiosk_quit_chord.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/title_notice.h"

namespace bj::platform {

class SdlHost final : public Host {
 public:
  SdlHost(SdlVideo& video, SdlAudio& audio, DiskImageFile& disk, bool kiosk = false);

  // Ties the machine's present time to now and takes the desktop's Num
  // Lock state as the machine's.
  void Start(Pc& pc);

  void OnTime(Pc& pc) override;
  void OnSpeaker(const SpeakerEvent& event) override;

 private:
  using Clock = std::chrono::steady_clock;

  void Service(Pc& pc);
  void WaitForWallClock(Pc& pc, Clock::time_point until);
  void PresentIfDue(Pc& pc, Clock::time_point now);
  void PumpEvents(Pc& pc);
  // The kiosk's grabs and the title's notice, which keep time of their own.
  void ServiceWindow(Clock::time_point now);
  void Handle(Pc& pc, const SDL_Event& event);
  void DiskDropped(const char* path);
  void WatchChord(const SDL_Event& event);
  Clock::time_point WallTimeOf(Cycles machine) const;

  SdlVideo& video_;
  SdlAudio& audio_;
  DiskImageFile& disk_;
  SdlKeyTranslator keys_;
  BenchLog bench_log_;
  const bool kiosk_;
  KioskQuitChord chord_;
  std::optional<KioskGrab> grab_;  // kiosk mode only
  TitleNotice notice_;
  Cycles next_service_ = 0;
  // Machine time base_cycles_ belongs to wall time base_wall_.
  Cycles base_cycles_ = 0;
  Clock::time_point base_wall_;
  Clock::time_point next_pump_;
  Clock::time_point next_present_;
};

}  // namespace bj::platform
