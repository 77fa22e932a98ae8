// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/sdl_host.h"
#include "backends/sdl/sdl_names.h"

#include <cmath>
#include <cstdio>

#include "backends/sdl/window_taps.h"
#include "host/disk_image_check.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

// How long a kiosk tells adults how to quit, from its start.
constexpr auto kHintShownFor = std::chrono::seconds(10);
// How long the strip says where a kept picture went.
constexpr auto kKeptNoteShownFor = std::chrono::seconds(2);
// How often the hold's bar moves while the chord is held.
constexpr auto kBarStep = std::chrono::milliseconds(50);

ChordRole RoleOf(const SDL_Keysym& sym, const SdlKeyTranslator& keys) {
  switch (sym.scancode) {
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return ChordRole::kCtrl;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return ChordRole::kAlt;
    default:
      return keys.Letter(sym.scancode, sym.sym) == 'q' ? ChordRole::kQ : ChordRole::kOther;
  }
}

// What the layout in force types on the letter keys.
LetterKeycodes LetterKeycodesInForce() {
  LetterKeycodes keycodes{};
  for (std::size_t i = 0; i < keycodes.size(); ++i) {
    keycodes[i] = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(SDL_SCANCODE_A + i));
  }
  return keycodes;
}

}  // namespace

SdlHost::SdlHost(SdlVideo& video, SdlAudio& audio, DiskImageFile& disk, const HostChoices& choices)
    : video_(video),
      audio_(audio),
      disk_(disk),
      kiosk_(choices.kiosk),
      chord_(choices.quit_hold),
      strip_(choices.strip),
      card_(choices.card),
      raise_event_(choices.raise_event),
      notice_(video.window()),
      pacer_(*this) {
  if (kiosk_) grab_.emplace(video.window());
}

void SdlHost::Start(Pc& pc) {
  // Keys already typed wait in SDL's queue for the pacer's first look.
  SDL_PumpEvents();
  pc.SetNumLock(SDL_GetModState() & KMOD_NUM);
  keys_.LearnLayout(LetterKeycodesInForce());
  hint_until_ = Clock::now() + kHintShownFor;
  ServiceAdults(Clock::now());
  pacer_.Start(pc);
}

double SdlHost::NowMs() {
  const auto since = Clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(since).count();
}

void SdlHost::WaitUntil(double until_ms) {
  // The sound device is closed while the speaker has been silent a while,
  // so that nothing wakes the process but the window and the clock.
  audio_.RestIfQuiet();
  double timeout = until_ms - NowMs();
  // Lost kiosk grabs are asked for again until held; held ones wait for
  // the event that loses them.
  if (const auto grab_due = grab_ ? grab_->NextServiceAt() : std::nullopt) {
    const auto grab_in = *grab_due - Clock::now();
    timeout = std::min(timeout, std::chrono::duration<double, std::milli>(grab_in).count());
  }
  const Clock::time_point now = Clock::now();
  if (const auto chord_due = chord_.DueAt()) {
    // While the chord is held the strip's bar moves too.
    const Clock::time_point next = strip_ ? std::min(*chord_due, now + kBarStep) : *chord_due;
    timeout = std::min(timeout, std::chrono::duration<double, std::milli>(next - now).count());
  }
  for (const Clock::time_point until : {kiosk_ ? hint_until_ : now, kept_note_until_}) {
    if (strip_ && now < until) {
      timeout = std::min(timeout, std::chrono::duration<double, std::milli>(until - now).count());
    }
  }
  if (timeout <= 0) return;
  // Whole milliseconds, rounded up, so that a wait never ends early.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(timeout)));
}

void SdlHost::TakeInput(Pc& pc) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(pc, event);
  const Clock::time_point now = Clock::now();
  ServiceWindow(now);
  ServiceAdults(now);
  if (chord_.Done(now)) throw QuitRequested{};
}

void SdlHost::ServiceAdults(Clock::time_point now) {
  bool redraw = false;
  if (card_ && session_ && session_->BreakDue() && !card_->Shown()) {
    card_->Show();
    if (hold_) hold_->SetHeld(true);
    redraw = true;
  }
  if (strip_) {
    strip_->SetMinutesLeft(session_ ? session_->MinutesLeft() : std::nullopt);
    strip_->SetHint(kiosk_ && (now < hint_until_ || chord_.Reaching()), chord_.Held(now));
    strip_->SetNote(now < kept_note_until_ ? kept_note_ : std::string());
    redraw = redraw || strip_->Changed();
  }
  if (redraw) video_.Redraw();
}

void SdlHost::ServiceWindow(Clock::time_point now) {
  if (grab_) grab_->Service(now);
  notice_.Service(now);
}

void SdlHost::Present(const Pc& pc) {
  video_.Present(pc.Video());
  bench_log_.Present(pc.VideoChangedAt());
}

void SdlHost::Sound(const SpeakerEvent& event, double due_ms) {
  bench_log_.Speaker(event.at, event.sounding);
  audio_.Push(event, NowMs() - due_ms);
}

void SdlHost::Anchored(Cycles machine, double wall_ms) {
  // NowMs counts the same clock as the log, in milliseconds.
  bench_log_.Anchor(machine, std::llround(wall_ms * 1e6));
}

void SdlHost::Handle(Pc& pc, const SDL_Event& event) {
  if (kiosk_ || OnBreak()) WatchChord(event);
  if (raise_event_ != 0 && event.type == raise_event_) {
    // A second kiosk was started: this one comes to the front instead.
    SDL_RestoreWindow(video_.window());
    SDL_RaiseWindow(video_.window());
    video_.Redraw();
    return;
  }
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
      // On a break the program hears no key; only the quit chord counts.
      if (OnBreak()) break;
      bench_log_.Key(pc.Now());
      const SDL_Keysym& sym = event.key.keysym;
      const SdlKeyResult result =
          keys_.Press({sym.scancode, sym.sym, sym.mod, event.key.repeat != 0}, pc.NumLock());
      if (result.key) pc.PushKey(*result.key);
      if (result.toggle_num_lock) pc.ToggleNumLock();
      if (result.toggle_fullscreen && !kiosk_) video_.ToggleFullscreen();
      if (result.keep != PictureAsked::kNone) KeepShown(result.keep);
      break;
    }
    case SDL_KEYMAPCHANGED:
      keys_.LearnLayout(LetterKeycodesInForce());
      break;
    case SDL_TEXTINPUT:
      if (OnBreak()) break;
      if (const std::optional<Key> key = keys_.Text(event.text.text)) pc.PushKey(*key);
      break;
    case SDL_SYSWMEVENT:
      if (grab_ && event.syswm.msg) grab_->OnSystemEvent(*event.syswm.msg);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || OnBreak()) break;
      if (const std::optional<Key> key =
              ClickedKey(taps_, video_.PictureInEvents(), event.button.x, event.button.y)) {
        pc.PushKey(*key);
      }
      break;
    case SDL_DROPFILE:
      DiskDropped(event.drop.file);
      SDL_free(event.drop.file);
      break;
    default:
      break;
  }
}

void SdlHost::KeepShown(PictureAsked what) {
  const Clock::time_point now = Clock::now();
  const WindowKeep::Said said = what == PictureAsked::kSave ? keep_.Save(video_.Shown(), now)
                                                            : keep_.Print(video_.Shown(), now);
  if (said.line.empty()) return;
  std::fprintf(stderr, "bramblejoy: %s\n", PrintableLine(said.line).c_str());
  if (!strip_) {
    notice_.Show(said.line, now);
    return;
  }
  kept_note_ = said.line;
  kept_note_until_ = now + kKeptNoteShownFor;
  ServiceAdults(now);
}

void SdlHost::WatchChord(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      chord_.Press(event.key.keysym.scancode, RoleOf(event.key.keysym, keys_), Clock::now());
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
    // TRANSLATORS: %s says what is wrong with the file.
    std::fprintf(stderr, "bramblejoy: %s\n",
                 PrintableLine(Formatted(_("the dropped file is not used: %s"), problem)).c_str());
    // TRANSLATORS: shown in the window's title bar, after "Bramblejoy: ".
    notice_.Show(_("the dropped file is not a disk image, so it is not used"), Clock::now());
    return;
  }
  disk_.SetPath(path);
  if (watched_) watched_->Recheck();
}

}  // namespace bj::sdl
