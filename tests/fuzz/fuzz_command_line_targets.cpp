// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets of what a user types: the headless key script and both
// command lines. Whatever comes in, the answer is a sound result or one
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
#if BRAMBLEJOY_WINDOW
#include "backends/sdl/window_options.h"
#endif

namespace bj::fuzz {
namespace {

std::string_view Text(Input input) {
  return {reinterpret_cast<const char*>(input.data()), input.size()};
}

Bytes BytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// An error to show a user: one line of printable bytes, short enough to
// read.
void CheckErrorLine(const std::string& error, const char* what) {
  if (error.size() > 300)
    Fail(std::string(what) + ": an error line of " + std::to_string(error.size()) + " bytes");
  for (const char c : error) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) Fail(std::string(what) + ": a control byte in: " + error);
  }
}

const platform::Cycles kLatest = platform::CyclesFromSeconds(platform::kLongestMachineSeconds);

void RunKeys(Input input) {
  const platform::KeyScriptResult r = platform::ParseKeyScript(Text(input));
  CheckErrorLine(r.error, "key script");
  if (!r.error.empty() && !r.inputs.empty()) Fail("a bad key script kept its inputs");
  for (std::size_t i = 0; i < r.inputs.size(); ++i) {
    if (r.inputs[i].at > kLatest) Fail("a key later than the clock can hold");
    if (i > 0 && r.inputs[i].at < r.inputs[i - 1].at) Fail("keys out of time order");
  }
}

std::vector<Bytes> KeySeeds(Input) {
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
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return args;
}

void RunOptions(Input input) {
  const std::vector<std::string> args = Arguments(input);
#if BRAMBLEJOY_WINDOW
  const platform::WindowOptionsResult window = platform::ParseWindowOptions(args);
  CheckErrorLine(window.error, "window options");
  if (window.error.empty()) {
    const platform::WindowOptions& o = window.options;
    if (o.scale < 0 || o.scale > platform::kMaxWindowScale) Fail("a window scale out of range");
    if (o.volume < 0 || o.volume > 100) Fail("a volume out of range");
  }
#endif
  const platform::HeadlessOptionsResult headless = platform::ParseHeadlessOptions(args);
  CheckErrorLine(headless.error, "headless options");
  if (headless.error.empty() && !headless.options.help) {
    const platform::HeadlessOptions& o = headless.options;
    if (o.until > kLatest) Fail("--until later than the clock can hold");
    for (const platform::Shot& shot : o.shots) {
      if (shot.at > o.until) Fail("a shot after the end of the run");
    }
  }
}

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

}  // namespace

const Target kKeysTarget = {"keys", RunKeys, 1 << 16, KeySeeds};
const Target kOptionsTarget = {"options", RunOptions, 4096, OptionSeeds};

}  // namespace bj::fuzz
