// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace bj::platform {

// Turns the command line's words into a WindowOptions or an error, and holds the usage text.
// ParseWindowOptions walks the arguments once, left to right: it splits off an inline =value, or
// takes the next word where the option wants one, then checks and stores it. Numbers go through
// WholeNumber for their range, and OutputFile says where three of the file names are stored.
// Parsing stops at the first error, with the options before it already set; a repeated option
// keeps its last value. The scale range is spelled out in this text while the parser uses
// kMaxWindowScale, so the two have to change together.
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
    "  --shot FILE    on leaving, write the last screen shown as a PNG\n"
    "  --help         this text\n"
    "  --version      the version\n";

namespace {

// Both bounds are inclusive. std::from_chars skips no spaces, takes no plus sign and reports
// overflow as an error, and the end check refuses leftovers: with 0 to 100, "70" gives 70, while
// "70x", " 70" and "101" give null.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || at != end || text.empty() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Where the file named after --record, --trace or --shot goes; null for
// any other option.
std::string* OutputFile(WindowOptions& o, std::string_view arg) {
  if (arg == "--record") return &o.record;
  if (arg == "--trace") return &o.trace;
  if (arg == "--shot") return &o.shot;
  return nullptr;
}

}  // namespace

WindowOptionsResult ParseWindowOptions(const std::vector<std::string>& args) {
  WindowOptionsResult result;
  WindowOptions& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string> inline_value;
    // The split is at the first '=', so a value may contain more of them: --disk=a=b.img gives the
    // name --disk and the value a=b.img.
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
      inline_value = std::string(arg.substr(eq + 1));
      arg = arg.substr(0, eq);
    }
    const std::string name(arg);
    // An option with a value has to be listed here as well as in the chain below; otherwise its
    // value stays empty and the next word is parsed as an argument of its own.
    const bool takes_value = arg == "--disk" || arg == "--scale" || arg == "--volume" ||
                             arg == "--record" || arg == "--trace" || arg == "--shot";
    if (inline_value && !takes_value) {
      result.error = name + " takes no value";
      return result;
    }
    std::string value;
    if (takes_value) {
      if (inline_value) {
        value = *inline_value;
      } else if (i + 1 < args.size()) {
        // The next word is taken whatever it looks like, so "--disk --mute" names a file called
        // --mute. The increment keeps the loop from parsing it again.
        value = args[++i];
      } else {
        result.error = name + " needs a value (try --help)";
        return result;
      }
    }
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--mute") {
      o.mute = true;
    } else if (arg == "--kiosk") {
      o.kiosk = true;
    } else if (arg == "--disk") {
      // Reached by "--disk=" or by an empty word after --disk.
      if (value.empty()) {
        result.error = "--disk needs a file name";
        return result;
      }
      o.disk = value;
    } else if (std::string* file = OutputFile(o, arg)) {
      if (value.empty()) {
        result.error = name + " needs a file name";
        return result;
      }
      *file = value;
    } else if (arg == "--scale") {
      const std::optional<int> n = WholeNumber(value, 1, kMaxWindowScale);
      if (!n) {
        result.error = "bad --scale value '" + value + "' (want a whole number from 1 to " +
                       std::to_string(kMaxWindowScale) + ")";
        return result;
      }
      o.scale = *n;
    } else if (arg == "--volume") {
      const std::optional<int> n = WholeNumber(value, 0, 100);
      if (!n) {
        result.error = "bad --volume value '" + value + "' (want a whole number from 0 to 100)";
        return result;
      }
      o.volume = *n;
    } else if (arg.starts_with("-")) {
      result.error = "unknown option " + name + " (try --help)";
      return result;
    } else {
      result.error = "unexpected argument '" + name + "' (a disk image goes after --disk)";
      return result;
    }
  }
  return result;
}

}  // namespace bj::platform
