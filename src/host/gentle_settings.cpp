// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gentle_settings.h"

#include <charconv>
#include <optional>

#include "support/translate.h"

namespace bj::platform {
namespace {

// Holds the table of gentle options and converts between a setting's text and its field in
// GentleSettings. Text goes in through ApplyGentleSetting and comes out through GentleSettingText,
// both going by the long name. RecordedSettings builds on the second to write the launch options
// that differ from the defaults, and SettingsOfRecording splits such a line into pairs again.
constexpr KnownOption kOptions[] = {
    {"demo", 0, true},           {"keep-level", 0, false},       {"start-level", 0, true},
    {"start-activity", 0, true}, {"quit-hold-seconds", 0, true}, {"session-minutes", 0, true},
};

// A day: longer than any school or home session.
constexpr double kLongestSessionMinutes = 24 * 60;

std::optional<int> WholeIn(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "3x" reads as 3 and is refused only
  // because at has not reached end. A number too large for an int comes back as an error in ec.
  if (text.empty() || ec != std::errc() || at != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Plain decimal minutes ("20", "0.5", ".25"), read by hand so that no
// locale's decimal comma and no library's float parsing is involved.
std::optional<double> MinutesIn(std::string_view text) {
  double value = 0;
  double place = 0;  // 0 before the point, then 0.1, 0.01, ...
  int digits = 0;
  for (const char c : text) {
    // A second point finds place already set and falls through to the refusal, as does a
    // thirteenth digit, counted over both sides of the point.
    if (c == '.' && place == 0) {
      place = 0.1;
    } else if (c >= '0' && c <= '9' && digits < 12) {
      ++digits;
      if (place == 0) {
        value = value * 10 + (c - '0');
      } else {
        // For "2.25" the value goes 2, 2.2, 2.25 while place goes from 0.1 to 0.01.
        value += (c - '0') * place;
        place /= 10;
      }
    } else {
      return std::nullopt;
    }
  }
  // Refuses empty text and a lone ".". No lower limit is needed, since a minus sign has already
  // been refused.
  if (digits == 0 || value > kLongestSessionMinutes) return std::nullopt;
  return value;
}

// Minutes as a settings file writes them ("20", "0.5"), to the thousandth,
// with a point whatever the locale.
std::string Number(double value) {
  // Adding 0.5 before the cut rounds to the nearest thousandth, as values here are not negative.
  const auto thousandths = static_cast<long long>(value * 1000 + 0.5);
  std::string text = std::to_string(thousandths / 1000);
  if (const long long part = thousandths % 1000) {
    // The added 1000 keeps leading zeros: for 1.05 the part is 50, "1050" loses its first digit to
    // give "050", and the trailing zero goes to leave "05". The part is not 0, so the loop stops
    // at a digit.
    std::string digits = std::to_string(1000 + part).substr(1);
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text;
}

}  // namespace

std::span<const KnownOption> GentleOptions() {
  return kOptions;
}

bool IsGentleSetting(std::string_view name) {
  for (const KnownOption& o : kOptions) {
    if (o.name == name) return true;
  }
  return false;
}

// Supplies the "true" that ApplyGentleSetting expects for a flag; for other names the given value
// passes through.
std::string_view CommandLineValue(const GivenOption& given) {
  for (const KnownOption& o : kOptions) {
    if (o.name == given.name && !o.takes_value) return "true";
  }
  return given.value;
}

// The result tells whether the text was understood, not which way the switch went. Other text,
// including "True" with a capital, leaves out as it was.
bool ReadSwitch(std::string_view text, bool& out) {
  for (const std::string_view yes : {"true", "yes", "on", "1"}) {
    if (text == yes) return out = true;
  }
  for (const std::string_view no : {"false", "no", "off", "0"}) {
    if (text == no) {
      out = false;
      return true;
    }
  }
  return false;
}

// Each branch checks the value before it stores anything, so a refused value leaves the settings
// as they were.
std::string ApplyGentleSetting(GentleSettings& s, std::string_view name, std::string_view value) {
  if (name == "demo") {
    if (value == "on") {
      s.launch.demo = true;
      s.demo_sound = DemoSound::kHeard;
    } else if (value == "quiet") {
      s.launch.demo = true;
      s.demo_sound = DemoSound::kQuiet;
    } else if (value == "off") {
      s.launch.demo = false;
      // Resets the sound too, so an earlier "quiet" does not linger in demo_sound.
      s.demo_sound = DemoSound::kHeard;
    } else {
      return _("on, quiet or off");
    }
  } else if (name == "keep-level") {
    if (!ReadSwitch(value, s.launch.keep_level)) return _("true or false");
  } else if (name == "start-level") {
    const std::optional<int> n = WholeIn(value, 1, 3);
    if (!n) return _("1, 2 or 3");
    s.launch.start_level = static_cast<uint8_t>(*n);
  } else if (name == "start-activity") {
    const std::optional<int> n = WholeIn(value, 1, 8);
    if (!n) return _("an activity's number, 1 to 8");
    s.launch.start_activity = static_cast<uint8_t>(*n);
  } else if (name == "quit-hold-seconds") {
    const std::optional<int> n = WholeIn(value, 2, 30);
    if (!n) return _("a whole number of seconds from 2 to 30");
    s.quit_hold_seconds = *n;
  } else if (name == "session-minutes") {
    const std::optional<double> n = MinutesIn(value);
    if (!n) return _("minutes from 0 (no limit) to 1440, such as 20 or 0.5");
    s.session_minutes = *n;
  }
  return "";
}

std::string GentleSettingText(const GentleSettings& s, std::string_view name) {
  if (name == "demo") {
    if (!s.launch.demo) return "off";
    return s.demo_sound == DemoSound::kQuiet ? "quiet" : "on";
  }
  if (name == "keep-level") return s.launch.keep_level ? "true" : "false";
  // A start level of 0 means none was chosen and gives empty text; ApplyGentleSetting cannot store
  // 0, as its range begins at 1.
  if (name == "start-level")
    return s.launch.start_level ? std::to_string(s.launch.start_level) : "";
  if (name == "start-activity") {
    return s.launch.start_activity ? std::to_string(s.launch.start_activity) : "";
  }
  if (name == "quit-hold-seconds") return std::to_string(s.quit_hold_seconds);
  if (name == "session-minutes") return Number(s.session_minutes);
  return "";
}

std::string RecordedSettings(const LaunchOptions& launch) {
  GentleSettings s;
  // Only the launch options are copied, so demo_sound keeps its default and the demo is written as
  // on or off, not quiet.
  s.launch = launch;
  const GentleSettings plain;
  std::string out;
  for (const std::string_view name : {"demo", "keep-level", "start-level", "start-activity"}) {
    const std::string value = GentleSettingText(s, name);
    if (value == GentleSettingText(plain, name)) continue;
    out += (out.empty() ? " settings: " : " ") + std::string(name) + "=" + value;
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> SettingsOfRecording(std::string_view first_line) {
  std::vector<std::pair<std::string, std::string>> pairs;
  constexpr std::string_view kMark = " settings: ";
  const std::size_t at = first_line.find(kMark);
  if (at == std::string_view::npos) return pairs;
  std::string_view rest = first_line.substr(at + kMark.size());
  while (!rest.empty()) {
    const std::size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    // Without the test for npos, the + 1 would wrap to 0 on the last word and the loop would never
    // end.
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    const std::size_t eq = word.find('=');
    // Drops words with no "=" or no name, among them the empty ones that doubled spaces give. An
    // empty value is kept, and names are not checked here.
    if (eq == std::string_view::npos || eq == 0) continue;
    pairs.emplace_back(std::string(word.substr(0, eq)), std::string(word.substr(eq + 1)));
  }
  return pairs;
}

}  // namespace bj::platform
