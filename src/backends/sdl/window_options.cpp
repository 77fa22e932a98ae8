// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/window_options.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "support/command_line.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::platform {

// TRANSLATORS: keep the options and their arguments' names as they are
// typed; the columns may be moved to fit the words.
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

namespace {

// Every option of the window, in one table; the reading below says what
// each does.
constexpr KnownOption kWindowOptions[] = {
    {"help", 'h', false}, {"version", 'V', false}, {"disk", 0, true},  {"fullscreen", 0, false},
    {"scale", 0, true},   {"volume", 0, true},     {"mute", 0, false}, {"kiosk", 0, false},
    {"record", 0, true},  {"trace", 0, true},      {"shot", 0, true},  {"diary", 0, true},
};

// Where the file named after --record, --trace, --shot or --diary goes; null for
// any other option.
std::string* OutputFile(WindowOptions& o, std::string_view name) {
  // The caller gets the field itself, so that one branch of ParseWindowOptions can check and store
  // all four options.
  if (name == "record") return &o.record;
  if (name == "trace") return &o.trace;
  if (name == "shot") return &o.shot;
  if (name == "diary") return &o.diary;
  return nullptr;
}

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no plus sign. It stops at the first character that does
  // not fit, so "3x" leaves at before end, and a number too large for int comes back in ec.
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  // Both limits are allowed values: with 1 and 16, "16" passes and "17" does not.
  if (ec != std::errc() || at != end || text.empty() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// The value is what the user typed, so it goes through Printable before it enters the message; the
// option's name and the wanted range come from the program.
std::string BadValue(std::string_view option, const std::string& value, const std::string& want) {
  // TRANSLATORS: %1$s is an option (scale), %2$s the value given, %3$s what it must be.
  return Formatted(_("bad --%1$s value '%2$s' (want %3$s)"), std::string(option), Printable(value),
                   want);
}

// This supplies the last part of BadValue's message. The callers pass the same limits here as to
// WholeNumber, and the two have to stay equal for the message to be true.
std::string WholeNumberRange(int low, int high) {
  // TRANSLATORS: %1$d and %2$d are the smallest and largest numbers allowed.
  return Formatted(_("a whole number from %1$d to %2$d"), low, high);
}

}  // namespace

WindowOptionsResult ParseWindowOptions(const std::vector<std::string>& args) {
  WindowOptionsResult result;
  WindowOptions& o = result.options;
  // The table decides which names exist and which take a value, while the loop below gives them
  // their meaning, so a new option needs an entry in both. The loop compares whole names, so
  // shortened ones must be resolved by this call.
  const CommandLine line = ReadCommandLine(kWindowOptions, args);
  // Each failure returns at once with the options as far as they were filled, so a caller must
  // look at error before it uses them.
  if (!line.error.empty()) {
    result.error = line.error;
    return result;
  }
  // Only the first stray argument is named. The message points to --disk because a bare file name
  // is not taken as the disk image.
  if (!line.operands.empty()) {
    result.error = Formatted(_("unexpected argument '%s' (a disk image goes after --disk)"),
                             Printable(line.operands.front()));
    return result;
  }
  // Options are applied in the order ReadCommandLine lists them, so of two with the same name the
  // later one wins: scale 2 followed by scale 3 leaves 3.
  for (const GivenOption& given : line.options) {
    const std::string_view name = given.name;
    const std::string& value = given.value;
    if (name == "help") {
      // Asking for help does not end the reading, so a bad value after it still sets error, and
      // the result then carries both.
      o.help = true;
    } else if (name == "version") {
      o.version = true;
    } else if (name == "fullscreen") {
      o.fullscreen = true;
    } else if (name == "mute") {
      o.mute = true;
    } else if (name == "kiosk") {
      o.kiosk = true;
    } else if (name == "disk") {
      // An empty disk field means that the installed image is looked for, so "--disk=" would pass
      // for an option that was not given.
      if (value.empty()) {
        result.error = _("--disk needs a file name");
        return result;
      }
      o.disk = value;
    } else if (std::string* file = OutputFile(o, name)) {
      // Here too an empty field stands for an option not given, so an empty name is refused and
      // not stored.
      if (value.empty()) {
        // TRANSLATORS: %s is the option (record, trace, shot or diary).
        result.error =
            Formatted(name == "diary" ? _("--%s needs a folder") : _("--%s needs a file name"),
                      std::string(name));
        return result;
      }
      *file = value;
    } else if (name == "scale") {
      // The field changes only after the check. 0 is refused here although it is the field's
      // starting value: fitting the desktop is had by leaving the option out.
      const std::optional<int> n = WholeNumber(value, 1, kMaxWindowScale);
      if (!n) {
        result.error = BadValue(name, value, WholeNumberRange(1, kMaxWindowScale));
        return result;
      }
      o.scale = *n;
    } else if (name == "volume") {
      // 0 is a valid loudness and leaves the mute field as it is; the two are separate settings.
      const std::optional<int> n = WholeNumber(value, 0, 100);
      if (!n) {
        result.error = BadValue(name, value, WholeNumberRange(0, 100));
        return result;
      }
      o.volume = *n;
    }
  }
  return result;
}

}  // namespace bj::platform
