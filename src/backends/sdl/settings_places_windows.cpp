// SPDX-License-Identifier: GPL-3.0-or-later
// The settings files' places on Windows: the machine's in ProgramData,
// which only administrators may write, the user's in the roaming AppData
// that follows the account from machine to machine. The folders are the
// system's known folders, not the environment's %ProgramData% and
// %APPDATA%, which any pupil may set to a folder of their own.
#include <shlobj.h>
#include <windows.h>

#include <string_view>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/window_settings.h"
#include "support/settings_file.h"
#include "support/wide_text_windows.h"

namespace bj::sdl {
namespace {

constexpr std::string_view kFileName = "\\Bramblejoy\\bramblejoy.conf";

// The known folder's path, or empty when the system has none to give or
// the program's file calls could not open it.
std::string KnownFolder(REFKNOWNFOLDERID folder) {
  PWSTR path = nullptr;
  std::string name;
  if (::SHGetKnownFolderPath(folder, KF_FLAG_DONT_VERIFY, nullptr, &path) == S_OK) {
    name = AnsiFromWide(path);
  }
  ::CoTaskMemFree(path);
  return name;
}

}  // namespace

SettingsPlaces FindSettingsPlaces() {
  SettingsPlaces places;
  if (const std::string machine = KnownFolder(FOLDERID_ProgramData); !machine.empty()) {
    const std::string path = machine + std::string(kFileName);
    if (SettingsFileThere(path)) places.system_file = path;
  }
  if (const std::string user = KnownFolder(FOLDERID_RoamingAppData); !user.empty()) {
    places.user_file = user + std::string(kFileName);
  }
  return places;
}

}  // namespace bj::sdl
