// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: options, SDL set-up, the program in its window.
#include "backends/sdl/sdl_main.h"
#include "backends/sdl/sdl_names.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/adult_strip.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_host.h"
#include "backends/sdl/sdl_video.h"
#include "backends/sdl/session_records.h"
#include "backends/sdl/single_kiosk.h"
#include "backends/sdl/window_options.h"
#include "backends/sdl/window_settings.h"
#include "backends/sdl/x11_close_guard.h"
#include "host/disk_changes.h"
#include "host/disk_image_check.h"
#include "host/disk_image_file.h"
#include "host/screenshot.h"
#include "host/session.h"
#include "support/file_clash.h"
#include "support/printable.h"
#include "support/program_version.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

// SDL_Quit on every way out once SDL is up.
struct SdlSession {
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  SdlSession() = default;
  ~SdlSession() { SDL_Quit(); }
};

void Say(const std::string& line) {
  std::fprintf(stderr, "bramblejoy: %s\n", PrintableLine(line).c_str());
}

// SDL falls back on drivers that draw nowhere when it finds no display;
// those count only when asked for by name.
bool RealDisplay() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && driver == asked;
}

// What to do without a display, after the line's reason: with no display
// named, the program was started outside a desktop; with one named, that
// display did not answer (its server still starting, or gone).
std::string NoDisplay(const std::string& reason) {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string named = x && *x ? x : wayland && *wayland ? wayland : "";
  if (named.empty()) {
    return Formatted(_("%s; start it from a desktop session (DISPLAY or WAYLAND_DISPLAY names the "
                       "display), or use bramblejoy --headless"),
                     reason);
  }
  // TRANSLATORS: %1$s is what went wrong, %2$s the display's name (":0").
  return Formatted(_("%1$s; the display %2$s did not answer: try again in a moment, or check "
                     "that the desktop is running"),
                   reason, named);
}

// Hints that must be in place before SDL starts. In kiosk mode the window
// manager's close does not end the program, Alt+Tab and the desktop's
// other shortcuts stay with the window, and the screen saver stays off.
void SetHints(const WindowOptions& options) {
  // Without a Wayland display named, SDL's Wayland attempt only prints a
  // complaint of its own; X and the console's direct rendering remain.
  // (Windows has its one driver.)
#if !defined(_WIN32)
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
#endif
  if (!options.kiosk) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return;
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
  SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

int RunInWindow(const WindowOptions& options, const std::string& disk_path) {
  SingleKiosk only_kiosk;
  if (options.kiosk && !only_kiosk.Claim()) {
    Say(_("a kiosk is running already in this session; it has been brought to the front"));
    return 0;
  }
  SetHints(options);
  GuardAgainstCloseRace();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    // TRANSLATORS: %s is what SDL says went wrong.
    Say(NoDisplay(Formatted(_("no display to open a window on (%s)"), SDL_GetError())));
    return 1;
  }
  const SdlSession sdl;
  KeepCloseGuardOnlyOnX11();
  if (!RealDisplay()) {
    Say(NoDisplay(_("no display to open a window on")));
    return 1;
  }
  SdlAudio audio;
  if (!options.mute) audio.Open(options.volume / 100.0);
  const std::string quit_hint = QuitHint(options.gentle.quit_hold_seconds);
  StripFont font(FindStripFontFile());
  std::optional<AdultStrip> strip;
  if (options.status) {
    strip.emplace(quit_hint, font);
    strip->SetPractice(PracticeText(options.gentle.launch.practice));
  }
  SessionCard card(BreakCardLine(options.kiosk, options.gentle.quit_hold_seconds), font);
  SdlVideo video;
  video.SetSurround(
      strip ? AdultStrip::kRows : 0,
      [&](SDL_Surface* surface, const PictureRect& picture) {
        card.Draw(surface, picture);
        if (strip) strip->Draw(surface, picture);
      },
      [&card] { return card.Shown(); });
  const std::string error =
      options.kiosk ? video.OpenKiosk() : video.Open(options.scale, options.fullscreen);
  if (!error.empty()) {
    Say(error);
    return 1;
  }
  if (options.kiosk) SDL_DisableScreenSaver();
  DiskImageFile disk(disk_path);
  const std::string disk_sha256 = DiskImageSha256(disk_path);
  HostChoices choices;
  choices.kiosk = options.kiosk;
  choices.quit_hold = std::chrono::seconds(options.gentle.quit_hold_seconds);
  choices.strip = strip ? &*strip : nullptr;
  choices.card = &card;
  if (options.kiosk) {
    choices.raise_event = SDL_RegisterEvents(1);
    if (choices.raise_event != static_cast<Uint32>(-1)) only_kiosk.Listen(choices.raise_event);
  }
  SdlHost host(video, audio, disk, choices);
  Session session(
      host, LiveDisk{disk, [&disk] { return DiskImageSha256(disk.path()); }, !disk_sha256.empty()},
      {options.gentle.launch, options.gentle.demo_sound == DemoSound::kQuiet,
       options.gentle.session_minutes});
  Pc& pc = session.pc();
  host.HoldSoundWith(&session.hold());
  host.WatchSession(session.clock());
  SessionRecords records;
  // A file that fails while the session runs is said at once, on the
  // terminal and in the title; the session goes on, and what was written
  // before the failure stays.
  const auto failed = [&host](const std::string& problem) {
    Say(problem + _("; what was written before stays in the file, and the session goes on"));
    host.Notice(problem);
  };
  if (const std::string problem =
          records.Open(pc, {options.record, options.trace, options.diary}, ProgramVersion(),
                       disk_sha256, RecordedSettings(options.gentle.launch), failed);
      !problem.empty()) {
    Say(problem);
    return 1;
  }
  session.Record({records.Trace(), records.Recording()});
  if (records.Recording()) host.WatchDisk(*session.watched());
  std::vector<EventListener*> listeners = {&host.TapListener()};
  if (strip) listeners.push_back(&*strip);
  host.Start(pc);
  session.Run(listeners);
  audio.Close();
  int status = 0;
  if (const std::string problem = records.Close(); !problem.empty()) Say(problem);
  if (records.AnyFailed()) status = 1;
  if (!options.shot.empty()) {
    // The machine's screen at the end goes up first, so that the last
    // screen shown is the one a replay to this moment ends on, even when
    // the end came within a frame of a change.
    video.Present(pc.Video());
    if (const std::string problem = WriteScreenshot(video.Shown(), options.shot);
        !problem.empty()) {
      Say(problem);
      status = 1;
    }
  }
  return status;
}

}  // namespace

int RunWindowed(int argc, char** argv) {
  const WindowSettings settings =
      ReadWindowSettings(std::vector<std::string>(argv + 1, argv + argc), FindSettingsPlaces());
  if (!settings.error.empty()) {
    Say(settings.error);
    return 2;
  }
  const WindowOptions& options = settings.options;
  if (options.show_settings) {
    const DiskChoice disk = ChooseDisk(options.disk, argc > 0 ? argv[0] : nullptr, "");
    std::fputs(SettingsReport(settings, disk.path).c_str(), stdout);
    return SettingsCheckFails(settings) ? 2 : 0;
  }
  for (const std::string& note : settings.notes) Say(note);
  for (const std::string& bad : settings.bad_lines) Say(bad);
  if (options.help) {
    std::fputs(_(kWindowUsage), stdout);
    std::fputs(_(kWindowSettingsUsage), stdout);
    std::fputs(_(kPracticeUsage), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("bramblejoy %s\n", ProgramVersion().c_str());
    return 0;
  }
  const DiskChoice disk =
      ChooseDisk(options.disk, argc > 0 ? argv[0] : nullptr,
                 _("drop a Bramblejoy disk image on the window, or name one with --disk"));
  if (!disk.refusal.empty()) {
    Say(disk.refusal);
    return 1;
  }
  if (!disk.warning.empty()) Say(disk.warning);
  // Before any output is opened: opening one empties it.
  const NamedFile inputs[] = {{"--disk", disk.path}};
  const NamedFile outputs[] = {
      {"--record", options.record}, {"--trace", options.trace}, {"--shot", options.shot}};
  if (const std::string clash = FileClash(inputs, outputs); !clash.empty()) {
    Say(clash);
    return 2;
  }
  return RunInWindow(options, disk.path);
}

}  // namespace bj::sdl
