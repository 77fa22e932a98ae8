// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/window_options.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "support/command_line.h"
#include "support/printable.h"

namespace bj::platform {

const char* const kWindowUsage =
    "usage: bramblejoy [--disk FILE] [--fullscreen] [--scale N] [--volume 0..100] [--mute]\n"
    "                  [--kiosk] [--record FILE] [--trace FILE] [--shot FILE.png]\n"
    "       bramblejoy --headless --help   (runs without a window, for tests and tools)\n"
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
    "  -h, --help     this text\n"
    "  -V, --version  the version\n"
    "\n"
    "Options may be shortened while they stay unambiguous (--full, --vol 50).\n";

namespace {

// Every option of the window, in one table; the reading below says what
// each does.
constexpr KnownOption kWindowOptions[] = {
    {"help", 'h', false}, {"version", 'V', false}, {"disk", 0, true},  {"fullscreen", 0, false},
    {"scale", 0, true},   {"volume", 0, true},     {"mute", 0, false}, {"kiosk", 0, false},
    {"record", 0, true},  {"trace", 0, true},      {"shot", 0, true},
};

// Where the file named after --record, --trace or --shot goes; null for
// any other option.
std::string* OutputFile(WindowOptions& o, std::string_view name) {
  if (name == "record") return &o.record;
  if (name == "trace") return &o.trace;
  if (name == "shot") return &o.shot;
  return nullptr;
}

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || at != end || text.empty() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::string BadValue(std::string_view option, const std::string& value, const char* want) {
  return "bad --" + std::string(option) + " value '" + Printable(value) + "' (want " + want + ")";
}

}  // namespace

WindowOptionsResult ParseWindowOptions(const std::vector<std::string>& args) {
  WindowOptionsResult result;
  WindowOptions& o = result.options;
  const CommandLine line = ReadCommandLine(kWindowOptions, args);
  if (!line.error.empty()) {
    result.error = line.error;
    return result;
  }
  if (!line.operands.empty()) {
    result.error = "unexpected argument '" + Printable(line.operands.front()) +
                   "' (a disk image goes after --disk)";
    return result;
  }
  static const std::string kScaleRange =
      "a whole number from 1 to " + std::to_string(kMaxWindowScale);
  for (const GivenOption& given : line.options) {
    const std::string_view name = given.name;
    const std::string& value = given.value;
    if (name == "help") {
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
      if (value.empty()) {
        result.error = "--disk needs a file name";
        return result;
      }
      o.disk = value;
    } else if (std::string* file = OutputFile(o, name)) {
      if (value.empty()) {
        result.error = "--" + std::string(name) + " needs a file name";
        return result;
      }
      *file = value;
    } else if (name == "scale") {
      const std::optional<int> n = WholeNumber(value, 1, kMaxWindowScale);
      if (!n) {
        result.error = BadValue(name, value, kScaleRange.c_str());
        return result;
      }
      o.scale = *n;
    } else if (name == "volume") {
      const std::optional<int> n = WholeNumber(value, 0, 100);
      if (!n) {
        result.error = BadValue(name, value, "a whole number from 0 to 100");
        return result;
      }
      o.volume = *n;
    }
  }
  return result;
}

}  // namespace bj::platform
