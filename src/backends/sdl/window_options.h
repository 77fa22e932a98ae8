// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line. The program itself takes none; these
// options belong to the window and the emulated machine around it. The
// same table gives the keys of the settings files: every option but the
// one-off actions and the session's own files is also a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/sdl_names.h"
#include "host/gentle_settings.h"

namespace bj::sdl {

inline constexpr int kMaxWindowScale = 16;
inline constexpr int kDefaultVolume = 70;

struct WindowOptions {
  bool help = false;
  bool version = false;
  bool show_settings = false;  // print the settings in force and where each came from
  std::string disk;            // empty: look for the installed image
  bool fullscreen = false;
  int scale = 0;                // window size in multiples of 320 x 240; 0: fit the desktop
  int volume = kDefaultVolume;  // 0..100
  bool mute = false;
  bool kiosk = false;  // full screen for a child: keyboard held, only the quit chord ends it
  bool status = true;  // the adults' strip beside the picture
  GentleSettings gentle;
  std::string record;  // a key script of the session, written as it goes
  std::string trace;   // the trace of the session, as a headless run writes it
  std::string shot;    // the last screen shown, as PNG when the program ends
  std::string diary;   // a folder keeping each session's recording under its start time
};

// A setting named on the command line, its value as a settings file would
// write it ("true" for a flag).
struct GivenSetting {
  std::string name;
  std::string value;
};

struct WindowOptionsResult {
  WindowOptions options;
  std::vector<GivenSetting> settings;  // the settings keys given, in order
  std::string error;                   // empty when the command line is good
};

// Reads the arguments after the program name over `start` (the settings
// files' result). Values follow their option as the next argument or after
// "=" ("--scale 3", "--scale=3").
WindowOptionsResult ParseWindowOptions(const std::vector<std::string>& args,
                                       const WindowOptions& start = {});

// Every long option of the command line, in the table's order.
std::vector<std::string_view> WindowOptionNames();
// The keys of a settings file, in the table's order: the options that are
// settings (all but the one-off actions and a session's own files).
std::vector<std::string_view> SettingKeys();
bool IsSettingKey(std::string_view name);
// Applies a settings key's value (flags: "true", "false" and the like).
// Returns, for a value it refuses, what it wants instead, or empty.
std::string ApplyWindowSetting(WindowOptions& options, std::string_view name,
                               std::string_view value);
// The value in force, as a settings file writes it; empty when unset.
std::string WindowSettingText(const WindowOptions& options, std::string_view name);

extern const char* const kWindowUsage;
// The usage of the settings for grown-ups, printed after kWindowUsage.
extern const char* const kWindowSettingsUsage;

}  // namespace bj::sdl
