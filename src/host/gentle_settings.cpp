// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/gentle_settings.h"
#include "host/host_names.h"

#include <bit>
#include <charconv>
#include <optional>

#include "support/translate.h"

namespace bj::host {

// TRANSLATORS: keep the options and their values as they are typed; the
// columns may be moved to fit the words.
const char* const kPracticeUsage =
    N_("What is practised (also keys of the settings files):\n"
       "  --letters LIST         Letters asks only these letters (at least two, such as ABC)\n"
       "  --numbers-up-to N      Count, Sequence and Add answers at most N (3 to 20)\n"
       "  --hold-level           the lessons stay at the Level they start from\n"
       "The demonstration plays as always; a recording names these settings too.\n");

namespace {

constexpr KnownOption kOptions[] = {
    {"demo", 0, true},           {"keep-level", 0, false},       {"start-level", 0, true},
    {"start-activity", 0, true}, {"quit-hold-seconds", 0, true}, {"session-minutes", 0, true},
    {"letters", 0, true},        {"numbers-up-to", 0, true},     {"hold-level", 0, false},
};

// The settings that change what the program does, in the order a
// recording's first line names them.
constexpr std::string_view kRecorded[] = {"demo",           "keep-level", "start-level",
                                          "start-activity", "letters",    "numbers-up-to",
                                          "hold-level"};

// A day: longer than any school or home session.
constexpr double kLongestSessionMinutes = 24 * 60;

// Letters to practise, "ABC", "a b c" or "A,B,C": at least two different
// letters of A to Z, and nothing else but spaces and commas.
std::optional<uint32_t> LettersIn(std::string_view text) {
  uint32_t letters = 0;
  for (const char c : text) {
    if (c == ' ' || c == ',') continue;
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper < 'A' || upper > 'Z') return std::nullopt;
    letters |= 1u << (upper - 'A');
  }
  if (std::popcount(letters) < 2) return std::nullopt;
  return letters;
}

std::string LettersText(uint32_t letters) {
  std::string text;
  for (int i = 0; i < 26; ++i) {
    if (letters >> i & 1) text += static_cast<char>('A' + i);
  }
  return text;
}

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

// Plain decimal minutes ("20", "0.5", ".25"): digits with at most one
// point, no sign, no exponent, read by from_chars so that no locale's
// decimal comma is involved and the value is the nearest to what is written.
std::optional<double> MinutesIn(std::string_view text) {
  int digits = 0;
  int points = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0;
#if __cpp_lib_to_chars >= 201611L
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc() || at != end) return std::nullopt;
#else
  // A library without floating-point from_chars (the page's): by hand, to
  // twelve digits; the page reads no settings file, so no lock compares.
  double place = 0;  // 0 before the point, then 0.1, 0.01, ...
  for (int i = 0; const char c : text) {
    if (c == '.') {
      place = 0.1;
    } else if (i++ < 12) {
      if (place == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * place;
        place /= 10;
      }
    }
  }
#endif
  if (value > kLongestSessionMinutes) return std::nullopt;
  return value;
}

// Minutes as a settings file writes them ("20", "0.5"), with a point
// whatever the locale, in the fewest digits that read back as the same
// value: two values that differ never write alike, so a lock compares
// them exactly by their text.
std::string Number(double value) {
#if __cpp_lib_to_chars >= 201611L
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
#else
  // To the millionth, which is all the page's own reading keeps.
  const auto millionths = static_cast<long long>(value * 1000000 + 0.5);
  std::string text = std::to_string(millionths / 1000000);
  if (const long long part = millionths % 1000000) {
    std::string digits = std::to_string(1000000 + part).substr(1);
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text;
#endif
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
  } else if (name == "letters") {
    const std::optional<uint32_t> letters = LettersIn(value);
    if (!letters) return _("at least two letters from A to Z, such as ABC");
    s.launch.practice.letters = *letters;
  } else if (name == "numbers-up-to") {
    const std::optional<int> n = WholeIn(value, 3, 20);
    if (!n) return _("a whole number from 3 to 20");
    s.launch.practice.numbers_up_to = static_cast<uint8_t>(*n);
  } else if (name == "hold-level") {
    if (!ReadSwitch(value, s.launch.practice.hold_level)) return _("true or false");
  }
  return "";
}

std::string GentleSettingText(const GentleSettings& s, std::string_view name) {
  if (name == "demo") {
    if (!s.launch.demo) return "off";
    return s.demo_sound == DemoSound::kQuiet ? "quiet" : "on";
  }
  if (name == "keep-level") return s.launch.keep_level ? "true" : "false";
  if (name == "start-level")
    return s.launch.start_level ? std::to_string(s.launch.start_level) : "";
  if (name == "start-activity") {
    return s.launch.start_activity ? std::to_string(s.launch.start_activity) : "";
  }
  if (name == "quit-hold-seconds") return std::to_string(s.quit_hold_seconds);
  if (name == "session-minutes") return Number(s.session_minutes);
  const PracticeOptions& practice = s.launch.practice;
  if (name == "letters") return practice.letters ? LettersText(practice.letters) : "";
  if (name == "numbers-up-to") {
    return practice.numbers_up_to ? std::to_string(practice.numbers_up_to) : "";
  }
  if (name == "hold-level") return practice.hold_level ? "true" : "false";
  return "";
}

std::string PracticeText(const PracticeOptions& practice) {
  std::vector<std::string> parts;
  if (practice.letters) {
    std::string letters;
    for (const char c : LettersText(practice.letters)) {
      letters += (letters.empty() ? "" : " ") + std::string(1, c);
    }
    // TRANSLATORS: the letters Letters asks, such as "A B C".
    parts.push_back(Formatted(_("Letters: %s"), letters));
  }
  if (practice.numbers_up_to) {
    parts.push_back(Formatted(_("numbers up to %d"), static_cast<int>(practice.numbers_up_to)));
  }
  if (practice.hold_level) parts.push_back(_("the Level held"));
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string RecordedSettings(const LaunchOptions& launch) {
  GentleSettings s;
  s.launch = launch;
  const GentleSettings plain;
  std::string out;
  for (const std::string_view name : kRecorded) {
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

}  // namespace bj::host
