// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets of what a user types: the headless key script, both
// command lines and the settings files. Whatever comes in, the answer is a sound result or one
// short line of printable text, and nothing out of bounds.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/headless_options.h"
#include "backends/headless/key_script.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_target_list.h"
#include "host/machine_seconds.h"
#include "support/every_layer.h"
#include "support/settings_file.h"
#if BRAMBLEJOY_WINDOW
#include "backends/sdl/window_options.h"
#endif

namespace bj::fuzz {
namespace {

// The view borrows the input's bytes, NULs included, and copies nothing, so it must not outlive
// the input.
std::string_view Text(Input input) {
  return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// A string literal passed here ends at its first NUL, so seeds that need NUL separators are built
// by Joined instead.
Bytes BytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// An error to show a user: one line of printable bytes, short enough to
// read.
void CheckErrorLine(const std::string& error, const char* what) {
  // An empty error passes both checks, so callers hand over the parser's error without testing it
  // first.
  if (error.size() > 300)
    Fail(std::string(what) + ": an error line of " + std::to_string(error.size()) + " bytes");
  for (const char c : error) {
    // Where char is signed, a byte from 0x80 up would be negative and count as below 0x20; the
    // cast lets UTF-8 text through.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) Fail(std::string(what) + ": a control byte in: " + error);
  }
}

const platform::Cycles kLatest = platform::CyclesFromSeconds(host::kLongestMachineSeconds);

void RunKeys(Input input) {
  const headless::KeyScriptResult r = headless::ParseKeyScript(Text(input));
  CheckErrorLine(r.error, "key script");
  // Error and inputs exclude each other: a script with one bad line must not hand back the keys
  // read before it.
  if (!r.error.empty() && !r.inputs.empty()) Fail("a bad key script kept its inputs");
  for (std::size_t i = 0; i < r.inputs.size(); ++i) {
    if (r.inputs[i].at > kLatest) Fail("a key later than the clock can hold");
    // Equal times pass, since two keys may share a moment; only a step back in time fails.
    if (i > 0 && r.inputs[i].at < r.inputs[i - 1].at) Fail("keys out of time order");
  }
}

std::vector<Bytes> KeySeeds(Input) {
  // The later seeds start near the checks above: one has a second line earlier than its first, one
  // a time of 1e300.
  return {BytesOf("# comment\n0.5 space\n1 a\n2.25 numlock on\n3 kp7\n"),
          BytesOf("1e12 Return\n0 F1\n"), BytesOf("1e300 1\n")};
}

// The arguments, separated by NUL bytes.
std::vector<std::string> Arguments(Input input) {
  std::vector<std::string> args;
  std::string_view text = Text(input);
  while (!text.empty()) {
    const std::size_t end = text.find('\0');
    args.emplace_back(text.substr(0, end));
    // A NUL ends an argument rather than starting another: "a", NUL, NUL, "b" gives "a", "" and
    // "b", while "a", NUL gives only "a". Without a NUL, the rest of the text is the last
    // argument.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return args;
}

void RunOptions(Input input) {
  const std::vector<std::string> args = Arguments(input);
#if BRAMBLEJOY_WINDOW
  const sdl::WindowOptionsResult window = sdl::ParseWindowOptions(args);
  CheckErrorLine(window.error, "window options");
  if (window.error.empty()) {
    const sdl::WindowOptions& o = window.options;
    if (o.scale < 0 || o.scale > sdl::kMaxWindowScale) Fail("a window scale out of range");
    if (o.volume < 0 || o.volume > 100) Fail("a volume out of range");
  }
#endif
  const headless::HeadlessOptionsResult headless = headless::ParseHeadlessOptions(args);
  CheckErrorLine(headless.error, "headless options");
  // A request for help is not held to the time limits below.
  if (headless.error.empty() && !headless.options.help) {
    const headless::HeadlessOptions& o = headless.options;
    if (o.until > kLatest) Fail("--until later than the clock can hold");
    for (const headless::Shot& shot : o.shots) {
      // A shot exactly at the end is allowed. As the end itself is at most kLatest, this bounds
      // the shots too.
      if (shot.at > o.until) Fail("a shot after the end of the run");
    }
  }
}

// The inverse of Arguments: the NUL after every argument, the last included, keeps even an empty
// last one.
Bytes Joined(const std::vector<std::string>& args) {
  Bytes out;
  for (const std::string& a : args) {
    out.insert(out.end(), a.begin(), a.end());
    out.push_back(0);
  }
  return out;
}

std::vector<Bytes> OptionSeeds(Input) {
  return {Joined({"--headless", "--until", "700", "--shot", "1=a.png", "--trace", "t.json"}),
          Joined({"--kiosk", "--disk", "x.img", "--vol=40", "--"}),
          Joined({"--headless", "--un", "2", "--wav", "w.wav", "--keys", "k.txt"}),
          Joined({"-hV", "--scale", "3", "--full"})};
}

// A settings file's text: every line good or named once as bad, each key
// once, and in the window every value applied or refused with what it
// wants.
void RunSettings(Input input) {
  const std::string_view text = Text(input);
  const support::SettingsText read = support::ReadSettingsText(text);
  // Text ending in a newline counts one more, empty line: "a\n" has two.
  const long lines = std::count(text.begin(), text.end(), '\n') + 1;
  int last = 0;
  for (const support::LineProblem& p : read.problems) {
    CheckErrorLine(p.what, "settings line");
    if (p.line <= last || p.line > lines) Fail("a bad line out of order or past the end");
    last = p.line;
  }
  for (std::size_t i = 0; i < read.settings.size(); ++i) {
    const support::SettingLine& s = read.settings[i];
    if (s.line < 1 || s.line > lines) Fail("a setting on a line past the end");
    for (std::size_t j = 0; j < i; ++j) {
      if (read.settings[j].key == s.key) Fail("a key kept twice");
    }
#if BRAMBLEJOY_WINDOW
    // Fresh options for each setting, so that no earlier value hides or causes a failure. The
    // ranges below must hold even when the value was refused.
    sdl::WindowOptions o;
    if (!sdl::IsSettingKey(s.key)) continue;
    const std::string want = sdl::ApplyWindowSetting(o, s.key, s.value);
    CheckErrorLine(want, "settings value");
    if (o.scale < 0 || o.scale > sdl::kMaxWindowScale) Fail("a window scale out of range");
    if (o.volume < 0 || o.volume > 100) Fail("a volume out of range");
    const host::GentleSettings& g = o.gentle;
    if (g.launch.start_level > 3 || g.launch.start_activity > 8) Fail("a start out of range");
    if (g.quit_hold_seconds < 2 || g.quit_hold_seconds > 30) Fail("a quit hold out of range");
    // The negated form also fails a NaN, for which both comparisons are false.
    if (!(g.session_minutes >= 0 && g.session_minutes <= 1440)) Fail("a session out of range");
#endif
  }
}

std::vector<Bytes> SettingsSeeds(Input) {
  return {BytesOf("# a classroom\nvolume = 30\nlock = true\ndemo = quiet\n\nstart-activity = 6\n"),
          BytesOf("session-minutes = 0.5\nkiosk = yes\nquit-hold-seconds=10\nstatus=off\n"),
          BytesOf("volume = 30\r\nvolume = 40\r\n = \n==\nscale 3\n")};
}

}  // namespace

// The third field is the longest input in bytes, here 65536; the libFuzzer entry turns longer ones
// away, while a corpus replay runs them whatever their length.
const Target kSettingsTarget = {"settings", RunSettings, 1 << 16, SettingsSeeds};
const Target kKeysTarget = {"keys", RunKeys, 1 << 16, KeySeeds};
const Target kOptionsTarget = {"options", RunOptions, 4096, OptionSeeds};

}  // namespace bj::fuzz
