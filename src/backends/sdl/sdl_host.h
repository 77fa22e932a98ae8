// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop backend's Host: the real-time pacer does the pacing; this
// gives it the clock, the wait for SDL's events, the window's present and
// the sound device, and hands SDL's events to the machine (keys, Num
// Lock, a dropped disk image, the window closing). In kiosk mode the
// window's own keys and its close button do nothing, and holding the quit
// chord ends the program.
#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

#include "backends/sdl/adult_strip.h"
#include "backends/sdl/bench_log.h"
#include "backends/sdl/kiosk_grab.h"
#include "backends/sdl/kiosk_quit_chord.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_keys.h"
#include "backends/sdl/sdl_names.h"
#include "backends/sdl/sdl_video.h"
#include "backends/sdl/session_card.h"
#include "backends/sdl/title_notice.h"
#include "backends/sdl/window_keep.h"
#include "host/disk_changes.h"
#include "host/disk_image_file.h"
#include "host/realtime_pacer.h"
#include "host/session_clock.h"
#include "host/sound_hold.h"
#include "host/tap_targets.h"
#include "platform/pc.h"

namespace bj::sdl {

// What the adults chose for the window around the program.
struct HostChoices {
  bool kiosk = false;
  KioskQuitChord::Clock::duration quit_hold = KioskQuitChord::kHoldFor;
  AdultStrip* strip = nullptr;  // null: status = off
  SessionCard* card = nullptr;  // with a session limit
  Uint32 raise_event = 0;       // a second kiosk's knock: come to the front
};

class SdlHost final : public Host, private PacerBackend {
 public:
  SdlHost(SdlVideo& video, SdlAudio& audio, DiskImageFile& disk, const HostChoices& choices = {});

  // Ties the machine's present time to now and takes the desktop's Num
  // Lock state as the machine's.
  void Start(Pc& pc);

  // The disk as the recording sees it: told when a dropped image takes
  // its place. Must outlive this.
  void WatchDisk(WatchedDisk& watched) { watched_ = &watched; }

  // A message for the adult at the window, in its title for a while.
  void Notice(const std::string& message) { notice_.Show(message, Clock::now()); }

  // The session's limit, kept on the machine's clock (made after the Pc).
  void WatchSession(SessionClock* session) { session_ = session; }
  // What is heard goes through `hold` (demo = quiet, the break card).
  void HoldSoundWith(SoundHold* hold) { hold_ = hold; }
  // Hears where the picture stands for keys, for clicks on it.
  EventListener& TapListener() { return taps_; }

  void OnTime(Pc& pc) override {
    if (session_) session_->MachineMoved();
    pacer_.OnTime(pc);
  }
  void OnSpeaker(const SpeakerEvent& event) override {
    pacer_.OnSpeaker(hold_ ? hold_->Heard(event) : event);
  }

 private:
  using Clock = std::chrono::steady_clock;

  // PacerBackend.
  double NowMs() override;
  void WaitUntil(double until_ms) override;
  void TakeInput(Pc& pc) override;
  void Present(const Pc& pc) override;
  void SoundComing() override { audio_.Wake(); }
  void Sound(const SpeakerEvent& event, double due_ms) override;
  void Anchored(Cycles machine, double wall_ms) override;

  // The kiosk's grabs and the title's notice, which keep time of their own.
  void ServiceWindow(Clock::time_point now);
  void Handle(Pc& pc, const SDL_Event& event);
  void DiskDropped(const char* path);
  void WatchChord(const SDL_Event& event);
  // Ctrl+S, Ctrl+P: the picture on screen saved or printed, and said.
  void KeepShown(PictureAsked what);
  // The strip and the break card, brought up to date with the program's
  // events, the session's time and the quit chord.
  void ServiceAdults(Clock::time_point now);
  bool OnBreak() const { return card_ && card_->Shown(); }

  SdlVideo& video_;
  SdlAudio& audio_;
  DiskImageFile& disk_;
  WatchedDisk* watched_ = nullptr;
  SdlKeyTranslator keys_;
  BenchLog bench_log_;
  const bool kiosk_;
  KioskQuitChord chord_;
  SoundHold* hold_ = nullptr;
  AdultStrip* strip_;
  SessionClock* session_ = nullptr;
  SessionCard* card_;
  Uint32 raise_event_;
  Clock::time_point hint_until_{};  // the kiosk's hint shows until then
  std::optional<KioskGrab> grab_;   // kiosk mode only
  TitleNotice notice_;
  WindowKeep keep_;
  std::string kept_note_;  // where the last picture went, on the strip
  Clock::time_point kept_note_until_{};
  TapTargets taps_;
  RealtimePacer pacer_;
};

}  // namespace bj::sdl
