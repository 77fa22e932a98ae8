// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/window_options.h"
#include "backends/sdl/sdl_names.h"

#include <charconv>
#include <iterator>
#include <optional>

#include "support/command_line.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::sdl {

// TRANSLATORS: keep the options as they are typed; write the names of
// their arguments (FILE, DIR) in your language, in capitals; the columns
// may be moved to fit the words.
const char* const kWindowUsage = N_(
    "usage: bramblejoy [--disk FILE] [--fullscreen] [--scale N] [--volume 0..100] [--mute]\n"
    "                  [--kiosk] [--record FILE] [--trace FILE] [--shot FILE.png] [--diary DIR]\n"
    "       bramblejoy --headless --help   (runs without a window, for tests and tools)\n"
    "       bramblejoy --report DIR        (the parents' report on a diary; --report --help)\n"
    "\n"
    "  --disk FILE    the data disk image (default: bramblejoy.img beside the program\n"
    "                 or in its installed data folder); an image dropped on the window\n"
    "                 becomes the disk too\n"
    "  --fullscreen   start in full screen (F11 or Alt+Enter switches)\n"
    "  --scale N      window size N x (320 x 240), 1 to 16 (default: fit the desktop)\n"
    "  --volume V     speaker loudness, 0 to 100 (default 70)\n"
    "  --mute         no sound device at all\n"
    "  --kiosk        full screen for a child: the keyboard stays with the program,\n"
    "                 the window cannot be closed; hold Ctrl+Alt+Q for 3 seconds to quit\n"
    "  --record FILE  write every key typed, at its moment, as a key script that\n"
    "                 bramblejoy --headless --keys FILE replays exactly\n"
    "  --trace FILE   write what the program does as bramblejoy --headless does\n"
    "  --shot FILE    on leaving, write the last screen as a PNG\n"
    "  --diary DIR    keep each session's recording in DIR, named by its start time,\n"
    "                 for bramblejoy --report DIR; nothing else is kept\n"
    "  -h, --help     this text\n"
    "  -V, --version  the version\n"
    "\n"
    "Options may be shortened while they stay unambiguous (--full, --vol 50).\n");

// TRANSLATORS: keep the options, their values and the file names as they
// are typed (the names of arguments, N, in capitals in your language); the
// columns may be moved to fit the words.
const char* const kWindowSettingsUsage =
    N_("\n"
       "For grown-ups (also keys of the settings files):\n"
       "  --status on|off        the strip under the picture: sound, Level, time left\n"
       "  --demo on|quiet|off    the idle menu's demonstration: as always, silent, never\n"
       "  --keep-level           a demonstration's end puts the Level back\n"
       "  --start-level N        the Level the menu starts with, 1 to 3\n"
       "  --start-activity N     go straight into activity N (1 to 8) after the title\n"
       "  --quit-hold-seconds N  how long the kiosk's quit chord is held, 2 to 30\n"
       "  --session-minutes N    minutes of play before a break (0: no limit)\n"
       "  --show-settings        every setting in force and where it comes from\n"
       "Settings files: /etc/xdg/bramblejoy/bramblejoy.conf, then\n"
       "~/.config/bramblejoy/bramblejoy.conf ('key = value' lines; see the manual page).\n");

namespace {

// The window's own options, each marked whether it is a setting (a key of
// the settings files, held by a lock) or not (one-off actions and a
// session's own files); the gentle settings follow them in the table.
struct WindowOption {
  KnownOption option;
  bool setting;
};

// The inner braces hold the name, the short letter (0 for none) and whether a value follows; the
// last value is `setting`. An option added here also needs its branch in ParseWindowOptions or
// ApplyWindowSetting, and a setting needs one in WindowSettingText as well.
constexpr WindowOption kWindowOwnOptions[] = {
    {{"help", 'h', false}, false},        {{"version", 'V', false}, false},
    {{"show-settings", 0, false}, false}, {{"disk", 0, true}, true},
    {{"fullscreen", 0, false}, true},     {{"scale", 0, true}, true},
    {{"volume", 0, true}, true},          {{"mute", 0, false}, true},
    {{"kiosk", 0, false}, true},          {{"status", 0, true}, true},
    {{"record", 0, true}, false},         {{"trace", 0, true}, false},
    {{"shot", 0, true}, false},           {{"diary", 0, true}, true},
};

const std::vector<KnownOption>& WindowOptionTable() {
  // Built on the first call and kept until the program ends, so references to it and views of its
  // names stay valid. The window's own options come first, then the gentle ones, and the lists
  // made from the table keep that order.
  static const std::vector<KnownOption> table = [] {
    std::vector<KnownOption> t;
    for (const WindowOption& o : kWindowOwnOptions) t.push_back(o.option);
    for (const KnownOption& o : GentleOptions()) t.push_back(o);
    return t;
  }();
  return table;
}

// Gives a pointer into `o`, so that one lookup serves both ApplyWindowSetting, which writes
// through it, and WindowSettingText, which reads. Null means that the option is not one of these
// switches.
bool* Flag(WindowOptions& o, std::string_view name) {
  if (name == "fullscreen") return &o.fullscreen;
  if (name == "mute") return &o.mute;
  if (name == "kiosk") return &o.kiosk;
  return nullptr;
}

// Where the file named after --record, --trace or --shot goes; null for
// any other option.
std::string* SessionFile(WindowOptions& o, std::string_view name) {
  // These three are not settings, so ApplyWindowSetting has no branch for them and
  // ParseWindowOptions stores their values through this pointer.
  if (name == "record") return &o.record;
  if (name == "trace") return &o.trace;
  if (name == "shot") return &o.shot;
  return nullptr;
}

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  // std::from_chars skips no spaces, takes no plus sign and ignores the locale; a number too large
  // for an int comes back as an error in `ec`.
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is no digit, so `at` must have reached the end:
  // "50%" stops at the percent sign and is refused. Both limits are allowed values, so for 0 to
  // 100 "100" passes and "101" does not.
  if (ec != std::errc() || at != end || text.empty() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::string BadValue(std::string_view option, const std::string& value, const std::string& want) {
  // TRANSLATORS: %1$s is an option (scale), %2$s the value given, %3$s what it must be.
  return Formatted(_("bad --%1$s value '%2$s' (want %3$s)"), std::string(option), Printable(value),
                   want);
}

// The result becomes the `want` of BadValue: in English, a volume of 150 gives "bad --volume value
// '150' (want a whole number from 0 to 100)".
std::string WholeNumberRange(int low, int high) {
  // TRANSLATORS: %1$d and %2$d are the smallest and largest numbers allowed.
  return Formatted(_("a whole number from %1$d to %2$d"), low, high);
}

// For these options ParseWindowOptions refuses an empty value with a message of its own. A new
// option that names a file or folder belongs in this list too.
bool NamesAFile(std::string_view name) {
  return name == "disk" || name == "diary" || name == "record" || name == "trace" || name == "shot";
}

bool TakesValue(std::string_view name) {
  // Searches the whole table, gentle options included; a name that is not in it counts as taking
  // no value.
  for (const KnownOption& o : WindowOptionTable()) {
    if (o.name == name) return o.takes_value;
  }
  return false;
}

}  // namespace

std::vector<std::string_view> SettingKeys() {
  // The views point at names that outlive this call, since the table is static.
  std::vector<std::string_view> keys;
  for (const KnownOption& o : WindowOptionTable()) {
    if (IsSettingKey(o.name)) keys.push_back(o.name);
  }
  return keys;
}

std::vector<std::string_view> WindowOptionNames() {
  std::vector<std::string_view> names;
  for (const KnownOption& o : WindowOptionTable()) names.push_back(o.name);
  return names;
}

bool IsSettingKey(std::string_view name) {
  for (const WindowOption& o : kWindowOwnOptions) {
    // The window's own options are answered here even when the answer is no, so "help" or "record"
    // never reaches the gentle settings.
    if (o.option.name == name) return o.setting;
  }
  return IsGentleSetting(name);
}

// Returns an empty string when the value was taken, otherwise a description of what was wanted,
// which the caller puts into its own message. The checks run from the window's own settings to the
// gentle ones, which get every name not matched before.
std::string ApplyWindowSetting(WindowOptions& o, std::string_view name, std::string_view value) {
  if (bool* flag = Flag(o, name)) {
    return ReadSwitch(value, *flag) ? "" : _("true or false");
  }
  if (name == "status") return ReadSwitch(value, o.status) ? "" : _("on or off");
  if (name == "disk") {
    // ParseWindowOptions stops an empty name before it gets here, so this check serves callers
    // that pass a setting on directly.
    if (value.empty()) return _("a file name");
    o.disk = value;
    return "";
  }
  if (name == "diary") {
    if (value.empty()) return _("a folder");
    o.diary = value;
    return "";
  }
  if (name == "scale") {
    const std::optional<int> n = WholeNumber(value, 1, kMaxWindowScale);
    // The number is stored only after this check, so a refused value leaves the earlier one in
    // force.
    if (!n) return WholeNumberRange(1, kMaxWindowScale);
    o.scale = *n;
    return "";
  }
  if (name == "volume") {
    // Zero is a valid volume, unlike a scale, whose range starts at 1.
    const std::optional<int> n = WholeNumber(value, 0, 100);
    if (!n) return WholeNumberRange(0, 100);
    o.volume = *n;
    return "";
  }
  return ApplyGentleSetting(o.gentle, name, value);
}

std::string WindowSettingText(const WindowOptions& o, std::string_view name) {
  // The cast only lets Flag, which hands out writable pointers, be used here; nothing is changed
  // through it.
  if (bool* flag = Flag(const_cast<WindowOptions&>(o), name)) return *flag ? "true" : "false";
  if (name == "status") return o.status ? "on" : "off";
  if (name == "disk") return o.disk;
  if (name == "diary") return o.diary;
  // A scale of 0 means that none was chosen, and it is told as empty text. ApplyWindowSetting
  // refuses 0, so that state can come only from the options' starting values.
  if (name == "scale") return o.scale ? std::to_string(o.scale) : "";
  if (name == "volume") return std::to_string(o.volume);
  return GentleSettingText(o.gentle, name);
}

WindowOptionsResult ParseWindowOptions(const std::vector<std::string>& args,
                                       const WindowOptions& start) {
  WindowOptionsResult result;
  // Options not given on the command line keep their values from `start`, and those given are laid
  // over them in order, so for a repeated --volume the last one counts.
  result.options = start;
  WindowOptions& o = result.options;
  const CommandLine line = ReadCommandLine(WindowOptionTable(), args, "bramblejoy --help");
  // An error ends the parsing at once, here and below. The caller has to look at `error` first,
  // because after a later error `options` already holds what was given before it.
  if (!line.error.empty()) {
    result.error = line.error;
    return result;
  }
  // No option is applied when a stray argument is present, wherever it stands on the line.
  if (!line.operands.empty()) {
    result.error = Formatted(_("unexpected argument '%s' (a disk image goes after --disk)"),
                             Printable(line.operands.front()));
    return result;
  }
  for (const GivenOption& given : line.options) {
    const std::string_view name = given.name;
    const std::string& value = given.value;
    // A switch given without a value counts as "true", so --mute takes the same path through
    // ApplyWindowSetting as a "mute" setting with the value "true".
    const std::string text = TakesValue(name) ? value : "true";
    // The order of the branches matters: the one-off actions have no branch in ApplyWindowSetting,
    // and the check for an empty file name must come before the two branches that would take the
    // value.
    if (name == "help") {
      o.help = true;
    } else if (name == "version") {
      o.version = true;
    } else if (name == "show-settings") {
      o.show_settings = true;
    } else if (TakesValue(name) && value.empty() && NamesAFile(name)) {
      // TRANSLATORS: %s is the option (disk, record, trace, shot or diary).
      result.error =
          Formatted(name == "diary" ? _("--%s needs a folder") : _("--%s needs a file name"),
                    std::string(name));
      return result;
    } else if (std::string* file = SessionFile(o, name)) {
      *file = value;
    } else if (const std::string want = ApplyWindowSetting(o, name, text); !want.empty()) {
      // The message shows `value` as it was given, not `text`, which may be the "true" put in
      // above.
      result.error = BadValue(name, value, want);
      return result;
    }
    // Every setting given is told, whichever way it was read, so that the
    // lock sees each one.
    if (IsSettingKey(name)) result.settings.push_back({std::string(name), text});
  }
  return result;
}

}  // namespace bj::sdl
