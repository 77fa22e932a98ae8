// SPDX-License-Identifier: GPL-3.0-or-later
// The window's settings in force: the built-in values, then the system's
// settings file, then the user's, then the command line, each later one
// winning. "lock = true" in the system file keeps the user's file unread
// and refuses a command line that would change what the system file sets;
// a system file that is there but cannot be read locks every setting at
// its built-in value. In a file's values "%u" stands for the account's
// name.
// A bad line is told as "FILE:LINE: what is wrong" and skipped, so that a
// child never faces an icon that does nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/window_options.h"

namespace bj::sdl {

struct SettingsPlaces {
  std::string system_file;  // empty: none
  std::string user_file;    // empty: none
};

// Where the system keeps such files. On Linux the system file is
// bramblejoy/bramblejoy.conf in the first folder of XDG_CONFIG_DIRS that
// has one (default /etc/xdg), the user's in XDG_CONFIG_HOME (default
// ~/.config); on Windows Bramblejoy\bramblejoy.conf in the machine's
// ProgramData and in the user's roaming AppData.
SettingsPlaces FindSettingsPlaces();

struct WindowSettings {
  WindowOptions options;
  std::map<std::string, std::string> from;  // key -> "FILE:LINE" or "command line"
  std::vector<std::string> bad_lines;       // "FILE:LINE: what is wrong"
  std::vector<std::string> notes;           // files skipped, the lock
  bool locked = false;
  // The system's file is there but cannot be read as a whole (closed to
  // this account, binary, too large, not a file, a link to nothing): the
  // settings stay as built in and locked, and the check fails.
  bool system_unusable = false;
  std::string error;  // a command line that cannot be used (exit status 2)
};

WindowSettings ReadWindowSettings(const std::vector<std::string>& args,
                                  const SettingsPlaces& places);

// What --show-settings prints: every setting with its value and where it
// came from, then the bad lines. `disk_in_force` is the image the program
// would use when no disk is set (empty: none found).
std::string SettingsReport(const WindowSettings& settings, const std::string& disk_in_force);

// Whether --show-settings fails (exit status 2): a bad line, or a system
// file that cannot be read.
bool SettingsCheckFails(const WindowSettings& settings);

}  // namespace bj::sdl
