// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_host.h"

#include <cstdio>

#include "platform/disk_image_check.h"

namespace bj::platform {
namespace {

using namespace std::chrono_literals;

// The program polls the keyboard every 250 us of machine time; the clock
// is looked at every 1 ms of it.
constexpr Cycles kServiceEvery = CyclesFromMicros(1000);
// When the machine is this far ahead, the host sleeps until the wall
// clock has caught up (a typed key ends the sleep at once). Less than a
// frame, so that animations paced by page copies alone show every frame.
constexpr auto kAheadBeforeSleep = 10ms;
// Further behind than this, the process was stopped or starved: carry on
// from now rather than racing to catch up.
constexpr auto kStallLimit = 250ms;
// One 60 Hz frame, a little short so that millisecond waits do not skip
// frames.
constexpr auto kFrame = 16ms;
constexpr auto kPumpEvery = 8ms;

ChordRole RoleOf(const SDL_Keysym& sym) {
  switch (sym.scancode) {
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return ChordRole::kCtrl;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return ChordRole::kAlt;
    default:
      return sym.sym == SDLK_q ? ChordRole::kQ : ChordRole::kOther;
  }
}

}  // namespace

SdlHost::SdlHost(SdlVideo& video, SdlAudio& audio, DiskImageFile& disk, bool kiosk)
    : video_(video), audio_(audio), disk_(disk), kiosk_(kiosk), notice_(video.window()) {
  if (kiosk_) grab_.emplace(video.window());
}

void SdlHost::Start(Pc& pc) {
  // Brings the desktop's Num Lock in without handing keys over: keys enter
  // the machine only from OnTime, where a replay delivers them too.
  SDL_PumpEvents();
  pc.SetNumLock(SDL_GetModState() & KMOD_NUM);
  base_cycles_ = pc.Now();
  base_wall_ = Clock::now();
  next_pump_ = base_wall_ + kPumpEvery;
  next_present_ = base_wall_;
  next_service_ = pc.Now() + kServiceEvery;
}

void SdlHost::OnTime(Pc& pc) {
  if (pc.Now() < next_service_) return;
  next_service_ = pc.Now() + kServiceEvery;
  Service(pc);
}

void SdlHost::OnSpeaker(const SpeakerEvent& event) {
  bench_log_.Speaker(event.at, event.sounding);
  audio_.Push(event);
}

SdlHost::Clock::time_point SdlHost::WallTimeOf(Cycles machine) const {
  const auto since = std::chrono::duration<double>(SecondsFromCycles(machine - base_cycles_));
  return base_wall_ + std::chrono::duration_cast<Clock::duration>(since);
}

void SdlHost::Service(Pc& pc) {
  const Cycles now = pc.Now();
  const Clock::time_point wall = Clock::now();
  Clock::time_point due = WallTimeOf(now);
  if (wall - due > kStallLimit) {
    base_cycles_ = now;
    base_wall_ = wall;
    due = wall;
  }
  if (wall >= next_pump_) {
    PumpEvents(pc);
    next_pump_ = wall + kPumpEvery;
  }
  if (chord_.Done(wall)) throw QuitRequested{};
  // The sound is told the machine time only when that is not ahead of the
  // wall clock, so that it pairs the two correctly.
  if (due - wall > kAheadBeforeSleep) {
    WaitForWallClock(pc, due);
    audio_.Sync(now);
    return;
  }
  PresentIfDue(pc, wall);
  if (due <= wall) audio_.Sync(now);
}

void SdlHost::WaitForWallClock(Pc& pc, Clock::time_point until) {
  for (;;) {
    const Clock::time_point wall = Clock::now();
    if (chord_.Done(wall)) throw QuitRequested{};
    PresentIfDue(pc, wall);
    ServiceWindow(wall);
    if (wall >= until) break;
    Clock::duration timeout = until - wall;
    if (const auto chord_due = chord_.DueAt(); chord_due && *chord_due - wall < timeout) {
      timeout = *chord_due - wall;
    }
    // A change made since the last look goes up at the next frame.
    if (next_present_ - wall < timeout && video_.Changed(pc.Video())) {
      timeout = next_present_ - wall;
    }
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(ms > 0 ? ms : 1))) {
      const int keys_before = pc.KeysWaiting();
      Handle(pc, event);
      PumpEvents(pc);
      // The program takes a typed key now, a little ahead of the wall
      // clock, rather than at the end of the sleep.
      if (pc.KeysWaiting() > keys_before) break;
    }
  }
  next_pump_ = Clock::now() + kPumpEvery;
}

void SdlHost::PresentIfDue(Pc& pc, Clock::time_point now) {
  // A changed screen goes up at once, but at most once per frame.
  if (now < next_present_ || !video_.Changed(pc.Video())) return;
  next_present_ = now + kFrame;
  video_.Present(pc.Video());
  bench_log_.Present(pc.Now());
}

void SdlHost::PumpEvents(Pc& pc) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(pc, event);
  ServiceWindow(Clock::now());
}

void SdlHost::ServiceWindow(Clock::time_point now) {
  if (grab_) grab_->Service(now);
  notice_.Service(now);
}

void SdlHost::Handle(Pc& pc, const SDL_Event& event) {
  if (kiosk_) WatchChord(event);
  switch (event.type) {
    case SDL_QUIT:
      // In kiosk mode only a signal (a shutdown, a parent's kill) gets here:
      // the window's close does not make one.
      throw QuitRequested{};
    case SDL_WINDOWEVENT:
      if (grab_) grab_->OnWindowEvent(event.window);
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (kiosk_) break;
          throw QuitRequested{};
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
          video_.Redraw();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN: {
      bench_log_.Key(pc.Now());
      const SDL_Keysym& sym = event.key.keysym;
      const SdlKeyResult result =
          keys_.Press({sym.scancode, sym.sym, sym.mod, event.key.repeat != 0}, pc.NumLock());
      if (result.key) pc.PushKey(*result.key);
      if (result.toggle_num_lock) pc.ToggleNumLock();
      if (result.toggle_fullscreen && !kiosk_) video_.ToggleFullscreen();
      break;
    }
    case SDL_TEXTINPUT:
      if (const std::optional<Key> key = keys_.Text(event.text.text)) pc.PushKey(*key);
      break;
    case SDL_DROPFILE:
      DiskDropped(event.drop.file);
      SDL_free(event.drop.file);
      break;
    default:
      break;
  }
}

void SdlHost::WatchChord(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      chord_.Press(event.key.keysym.scancode, RoleOf(event.key.keysym), Clock::now());
      break;
    case SDL_KEYUP:
      chord_.Release(event.key.keysym.scancode);
      break;
    case SDL_WINDOWEVENT:
      // Releases made while another window had the keyboard never come.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) chord_.Reset();
      break;
    default:
      break;
  }
}

void SdlHost::DiskDropped(const char* path) {
  const std::string problem = DiskImageProblem(path);
  if (!problem.empty()) {
    std::fprintf(stderr, "bramblejoy: the dropped file is not used: %s\n", problem.c_str());
    notice_.Show("the dropped file is not a disk image, so it is not used", Clock::now());
    return;
  }
  disk_.SetPath(path);
}

}  // namespace bj::platform
