// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/window_settings.h"
#include "backends/sdl/sdl_names.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "support/account_name.h"
#include "support/printable.h"
#include "support/settings_file.h"
#include "support/translate.h"

namespace bj::sdl {
namespace {

constexpr std::string_view kLockKey = "lock";
// A folder's or a disk's whole name, in the report, up to this.
constexpr std::size_t kLongestShownValue = 1024;

// What the system's file holds against the user's file and the command
// line under a lock: each key's value in force and the file and line that
// set it.
struct Held {
  std::string value;
  std::string where;
};

struct FileRead {
  std::string problem;  // it is there but cannot be read as a whole: why
  std::map<std::string, Held> set;
};

// The account's name for "%u" in a settings file's values; empty when it
// has none that can stand in a file name. (Windows allows no backslash in one.)
std::string AccountName() {
  const std::string name = ThisAccountName();
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return "";
  return name;
}

// A value with each "%u" put as the account's name, so that one system
// file gives each pupil a folder of their own ("diary = /srv/diary/%u").
std::optional<std::string> WithAccount(std::string_view value) {
  constexpr std::string_view kAccount = "%u";
  if (value.find(kAccount) == std::string_view::npos) return std::string(value);
  const std::string name = AccountName();
  if (name.empty()) return std::nullopt;
  std::string out;
  for (std::size_t at; (at = value.find(kAccount)) != std::string_view::npos;) {
    out.append(value.substr(0, at)).append(name);
    value.remove_prefix(at + kAccount.size());
  }
  return out.append(value);
}

// Reads one file's lines over `into`; sets `locked` from a system file's
// lock line.
FileRead ReadFile(const std::string& path, bool system, WindowSettings& into, bool& locked) {
  FileRead read;
  if (path.empty()) return read;
  const SettingsFileText file = ReadSettingsFile(path);
  read.problem = file.problem;
  if (!file.problem.empty()) {
    if (system) return read;  // told by the caller, with what it means
    // TRANSLATORS: %s says why the file cannot be read, naming it.
    into.notes.push_back(Formatted(_("%s, so its settings are not used"), file.problem));
  }
  if (!file.text) return read;
  const SettingsText text = ReadSettingsText(*file.text);
  std::vector<LineProblem> problems = text.problems;
  for (const SettingLine& s : text.settings) {
    const std::string where = path + ":" + std::to_string(s.line);
    if (s.key == kLockKey) {
      if (!system) {
        problems.push_back({s.line, _("lock counts only in the system's settings file")});
      } else if (!ReadSwitch(s.value, locked)) {
        // A lock that cannot be read holds: a slip of the pen must not
        // open what the system's file meant to keep.
        locked = true;
        into.from[std::string(kLockKey)] = where;
        problems.push_back({s.line, Formatted(_("bad lock value '%s' (want true or false); "
                                                "the settings are locked"),
                                              Printable(s.value))});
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
    // A key the system's file meant to set but cannot is held where it
    // is under a lock, as built in, rather than left open.
    const auto refuse = [&](std::string what) {
      problems.push_back({s.line, std::move(what)});
      if (system) read.set[s.key] = {WindowSettingText(into.options, s.key), where};
    };
    const std::optional<std::string> value = WithAccount(s.value);
    if (!value) {
      refuse(_("this account has no name to put for %u"));
      continue;
    }
    if (const std::string want = ApplyWindowSetting(into.options, s.key, *value); !want.empty()) {
      // TRANSLATORS: %1$s is a setting (volume), %2$s the value given, %3$s what it must be.
      refuse(Formatted(_("bad %1$s value '%2$s' (want %3$s)"), s.key, Printable(s.value), want));
      continue;
    }
    into.from[s.key] = where;
    read.set[s.key] = {WindowSettingText(into.options, s.key), where};
  }
  std::stable_sort(problems.begin(), problems.end(),
                   [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
  for (const LineProblem& p : problems) {
    into.bad_lines.push_back(path + ":" + std::to_string(p.line) + ": " + p.what);
  }
  return read;
}

}  // namespace

WindowSettings ReadWindowSettings(const std::vector<std::string>& args,
                                  const SettingsPlaces& places) {
  WindowSettings s;
  bool& locked = s.locked;
  FileRead system = ReadFile(places.system_file, true, s, locked);
  if (!system.problem.empty()) {
    // A system file that is there but cannot be read may be the one that
    // locks: everything stays as built in, as if it locked every key.
    locked = true;
    s.system_unusable = true;
    s.from[std::string(kLockKey)] = places.system_file;
    for (const std::string_view key : SettingKeys()) {
      system.set[std::string(key)] = {WindowSettingText(s.options, key), places.system_file};
    }
    s.notes.push_back(Formatted(
        // TRANSLATORS: %s says why the system's settings file cannot be read, naming it.
        _("%s: every setting stays as built in, and neither the user's settings file nor the "
          "command line may change one"),
        system.problem));
  } else if (locked) {
    if (!places.user_file.empty() && SettingsFileThere(places.user_file)) {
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
      const auto held = system.set.find(given.name);
      if (held != system.set.end() &&
          WindowSettingText(line.options, given.name) != held->second.value) {
        s.error =
            s.system_unusable
                // TRANSLATORS: %1$s is an option (volume), %2$s the system's settings file.
                ? Formatted(_("--%1$s is refused: the system's settings file %2$s cannot be read, "
                              "so every setting is locked"),
                            given.name, held->second.where)
                // TRANSLATORS: %1$s is an option (volume), %2$s the file and line that set it.
                : Formatted(_("--%1$s is refused: the system's settings file %2$s sets it and is "
                              "locked"),
                            given.name, held->second.where);
        return s;
      }
    }
    s.from[given.name] = _("command line");
  }
  s.options = line.options;
  return s;
}

std::string SettingsReport(const WindowSettings& s, const std::string& disk_in_force) {
  std::string out;
  std::vector<std::string_view> keys = SettingKeys();
  keys.push_back(kLockKey);
  for (const std::string_view key : keys) {
    std::string value =
        key == kLockKey ? (s.locked ? "true" : "false") : WindowSettingText(s.options, key);
    // What an unset key comes to.
    if (value.empty() && key == "disk")
      value = disk_in_force.empty() ? _("(none found)") : disk_in_force;
    if (value.empty() && key == "scale") value = _("(fit the desktop)");
    if (value.empty()) value = _("(not set)");
    const auto where = s.from.find(std::string(key));
    std::string line(key);
    line.resize(std::max<std::size_t>(line.size(), 18), ' ');
    line += " = " + Printable(value, kLongestShownValue);
    line.resize(std::max<std::size_t>(line.size(), 36), ' ');
    line += " ";
    line += where == s.from.end() ? _("built in") : where->second;
    out += line + "\n";
  }
  for (const std::string& note : s.notes) out += note + "\n";
  if (!s.bad_lines.empty()) {
    out += _("Lines not used:\n");
    for (const std::string& bad : s.bad_lines) out += "  " + bad + "\n";
  }
  return out;
}

bool SettingsCheckFails(const WindowSettings& s) {
  return !s.bad_lines.empty() || s.system_unusable;
}

}  // namespace bj::sdl
