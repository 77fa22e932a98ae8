// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/window_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/file_calls.h"
#include "support/printable.h"
#include "support/settings_file.h"
#include "support/translate.h"

namespace bj::platform {
namespace {

constexpr std::string_view kFileName = "/bramblejoy/bramblejoy.conf";
constexpr std::string_view kLockKey = "lock";

// Looked at, never opened: a pipe in its place must not block.
bool Exists(const std::string& path) {
  return SomethingAt(path);
}

// Reads one file's lines over `into`. Returns the keys it set with their
// text, for the lock; sets `locked` from a system file's lock line.
std::map<std::string, std::string> ReadFile(const std::string& path, bool system,
                                            WindowSettings& into, bool& locked) {
  std::map<std::string, std::string> set;
  if (path.empty()) return set;
  const SettingsFileText file = ReadSettingsFile(path);
  if (!file.problem.empty()) into.notes.push_back(file.problem);
  if (!file.text) return set;
  const SettingsText text = ReadSettingsText(*file.text);
  std::vector<LineProblem> problems = text.problems;
  for (const SettingLine& s : text.settings) {
    const std::string where = path + ":" + std::to_string(s.line);
    if (s.key == kLockKey) {
      if (!system) {
        problems.push_back({s.line, _("lock counts only in the system's settings file")});
      } else if (!ReadSwitch(s.value, locked)) {
        problems.push_back(
            {s.line, Formatted(_("bad lock value '%s' (want true or false)"), Printable(s.value))});
      } else {
        into.from[std::string(kLockKey)] = where;
      }
      continue;
    }
    if (!IsSettingKey(s.key)) {
      problems.push_back(
          {s.line, Formatted(_("unknown setting '%s' (see the manual page's SETTINGS)"),
                             Printable(s.key))});
      continue;
    }
    if (const std::string want = ApplyWindowSetting(into.options, s.key, s.value); !want.empty()) {
      problems.push_back(
          {s.line,
           // TRANSLATORS: %1$s is a setting (volume), %2$s the value given, %3$s what it must be.
           Formatted(_("bad %1$s value '%2$s' (want %3$s)"), s.key, Printable(s.value), want)});
      continue;
    }
    into.from[s.key] = where;
    set[s.key] = WindowSettingText(into.options, s.key);
  }
  std::stable_sort(problems.begin(), problems.end(),
                   [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
  for (const LineProblem& p : problems) {
    into.bad_lines.push_back(path + ":" + std::to_string(p.line) + ": " + p.what);
  }
  return set;
}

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
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    if (dir.empty() || dir.front() != '/') continue;
    const std::string path = std::string(dir) + std::string(kFileName);
    if (Exists(path)) {
      places.system_file = path;
      break;
    }
  }
  const char* home = std::getenv("HOME");
  const std::string config = FolderFrom(
      "XDG_CONFIG_HOME", home && home[0] == '/' ? std::string(home) + "/.config" : std::string());
  if (!config.empty()) places.user_file = config + std::string(kFileName);
  return places;
}

WindowSettings ReadWindowSettings(const std::vector<std::string>& args,
                                  const SettingsPlaces& places) {
  WindowSettings s;
  bool& locked = s.locked;
  const std::map<std::string, std::string> fixed = ReadFile(places.system_file, true, s, locked);
  if (locked) {
    if (!places.user_file.empty() && ReadSettingsFile(places.user_file).found) {
      // TRANSLATORS: %1$s is the user's settings file, %2$s the system's.
      s.notes.push_back(Formatted(_("%1$s is not read: the system's settings file %2$s says "
                                    "lock = true"),
                                  places.user_file, places.system_file));
    }
  } else {
    bool unused = false;
    ReadFile(places.user_file, false, s, unused);
  }
  WindowOptionsResult line = ParseWindowOptions(args, s.options);
  if (!line.error.empty()) {
    s.error = line.error;
    return s;
  }
  for (const GivenSetting& given : line.settings) {
    if (locked) {
      const auto held = fixed.find(given.name);
      if (held != fixed.end() && WindowSettingText(line.options, given.name) != held->second) {
        // TRANSLATORS: %1$s is an option (volume), %2$s the file and line that set it.
        s.error = Formatted(_("--%1$s is refused: the system's settings file %2$s sets it and is "
                              "locked"),
                            given.name, s.from[given.name]);
        return s;
      }
    }
    s.from[given.name] = _("command line");
  }
  s.options = line.options;
  return s;
}

std::string SettingsReport(const WindowSettings& s) {
  std::string out;
  std::vector<std::string_view> keys = SettingKeys();
  keys.push_back(kLockKey);
  for (const std::string_view key : keys) {
    std::string value =
        key == kLockKey ? (s.locked ? "true" : "false") : WindowSettingText(s.options, key);
    if (value.empty()) value = _("(not set)");
    const auto where = s.from.find(std::string(key));
    char line[512];
    std::snprintf(line, sizeof line, "%-18s = %-14s %s\n", std::string(key).c_str(),
                  Printable(value).c_str(),
                  where == s.from.end() ? _("built in") : where->second.c_str());
    out += line;
  }
  for (const std::string& note : s.notes) out += note + "\n";
  if (!s.bad_lines.empty()) {
    out += _("Lines not used:\n");
    for (const std::string& bad : s.bad_lines) out += "  " + bad + "\n";
  }
  return out;
}

}  // namespace bj::platform
