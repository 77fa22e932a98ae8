// SPDX-License-Identifier: GPL-3.0-or-later
// The settings files' places under the XDG base directories.
#include <cstdlib>
#include <string_view>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/window_settings.h"
#include "support/settings_file.h"

namespace bj::sdl {
namespace {

// Works out where the system's and the user's settings files are from the environment, accepting
// only absolute folders. The system file is the first one found to exist along the search list,
// while the user's path is given whether or not the file exists. Either stays empty when nothing
// suits.
constexpr std::string_view kFileName = "/bramblejoy/bramblejoy.conf";

std::string FolderFrom(const char* variable, std::string_view fallback) {
  const char* value = std::getenv(variable);
  // Relative folders in these variables are to be ignored.
  if (value && value[0] == '/') return value;
  return std::string(fallback);
}

}  // namespace

SettingsPlaces FindSettingsPlaces() {
  SettingsPlaces places;
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  std::string_view list = dirs && dirs[0] ? dirs : "/etc/xdg";
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view dir = list.substr(0, colon);
    // The last entry needs its own case: npos + 1 wraps to 0 and would repeat the same list
    // forever.
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    if (dir.empty() || dir.front() != '/') continue;
    const std::string path = std::string(dir) + std::string(kFileName);
    if (SettingsFileThere(path)) {
      places.system_file = path;
      break;
    }
  }
  const char* home = std::getenv("HOME");
  const std::string config = FolderFrom(
      "XDG_CONFIG_HOME", home && home[0] == '/' ? std::string(home) + "/.config" : std::string());
  // Without this test an empty folder would give a path at the file system's root.
  if (!config.empty()) places.user_file = config + std::string(kFileName);
  return places;
}

}  // namespace bj::sdl
