// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/headless/headless_options.h"
#include "backends/headless/headless_names.h"

#include <iterator>
#include <optional>

#include "host/machine_seconds.h"
#include "host/speaker_synth.h"
#include "support/command_line.h"
#include "support/printable.h"
#include "support/translate.h"
#include "support/wav_file.h"

namespace bj::headless {

// TRANSLATORS: keep the options as they are typed; write the names of
// their arguments (FILE, SECONDS) in your language, in capitals.
const char* const kHeadlessUsage =
    N_("usage: bramblejoy --headless [--keys FILE] [--until SECONDS] [--shot SECONDS=FILE.png]...\n"
       "                  [--trace FILE] [--disk FILE] [--wav FILE] [--any-disk]\n"
       "  --any-disk  replay a recording on another disk image than the one it was\n"
       "              recorded on; the session may then go another way\n");

// TRANSLATORS: keep the options and their values as they are typed.
const char* const kHeadlessSettingsUsage =
    N_("                  [--demo on|quiet|off] [--keep-level] [--start-level 1..3]\n"
       "                  [--start-activity 1..8] [--quit-hold-seconds N] [--session-minutes N]\n"
       "  a recording's first line may name settings (demo, keep-level, start-level,\n"
       "  start-activity); --keys replays with them unless the command line gives them\n");

namespace {

// The headless runner's own options; the gentle settings follow them in
// its table.
constexpr KnownOption kHeadlessOwnOptions[] = {
    {"headless", 0, false}, {"help", 'h', false}, {"keys", 0, true},
    {"until", 0, true},     {"shot", 0, true},    {"trace", 0, true},
    {"disk", 0, true},      {"wav", 0, true},     {"any-disk", 0, false},
};

std::vector<KnownOption> HeadlessOptionTable() {
  std::vector<KnownOption> table(std::begin(kHeadlessOwnOptions), std::end(kHeadlessOwnOptions));
  for (const KnownOption& o : GentleOptions()) table.push_back(o);
  return table;
}

std::string SecondsLimit() {
  // TRANSLATORS: %lld is the longest run in seconds.
  return Formatted(_("seconds from 0 to %lld"), static_cast<long long>(kLongestMachineSeconds));
}

}  // namespace

HeadlessOptionsResult ParseHeadlessOptions(const std::vector<std::string>& args) {
  HeadlessOptionsResult result;
  HeadlessOptions& o = result.options;
  const auto fail = [&](const std::string& why) {
    result.error = why;
    return result;
  };
  static const std::vector<KnownOption> table = HeadlessOptionTable();
  const CommandLine line = ReadCommandLine(table, args, "bramblejoy --headless --help");
  if (!line.error.empty()) return fail(line.error);
  if (!line.operands.empty()) {
    return fail(
        Formatted(_("unexpected argument '%s' (try --help)"), Printable(line.operands.front())));
  }
  std::optional<Cycles> until;
  for (const GivenOption& given : line.options) {
    const std::string_view name = given.name;
    const std::string& v = given.value;
    if ((name == "keys" || name == "trace" || name == "disk" || name == "wav") && v.empty()) {
      return fail(Formatted(_("--%s needs a file name"), std::string(name)));
    }
    if (name == "help") {
      o.help = true;
      return result;
    } else if (name == "keys") {
      o.keys = v;
    } else if (name == "until") {
      until = MachineTimeFromText(v);
      if (!until) {
        // TRANSLATORS: %1$s is the value given, %2$s what it must be.
        return fail(
            Formatted(_("bad --until value '%1$s' (want %2$s)"), Printable(v), SecondsLimit()));
      }
    } else if (name == "shot") {
      const std::size_t eq = v.find('=');
      const std::optional<Cycles> at =
          eq == std::string::npos ? std::nullopt : MachineTimeFromText(v.substr(0, eq));
      if (!at || eq + 1 == v.size()) {
        // TRANSLATORS: %1$s is the value given, %2$s what its SECONDS must be.
        return fail(Formatted(_("bad --shot value '%1$s' (want SECONDS=FILE.png, %2$s)"),
                              Printable(v), SecondsLimit()));
      }
      o.shots.push_back({*at, v.substr(eq + 1)});
    } else if (name == "trace") {
      o.trace = v;
    } else if (name == "disk") {
      o.disk = v;
    } else if (name == "wav") {
      o.wav = v;
    } else if (name == "any-disk") {
      o.any_disk = true;
    } else if (IsGentleSetting(name)) {
      const std::string want = ApplyGentleSetting(o.gentle, name, CommandLineValue(given));
      if (!want.empty()) {
        return fail(Formatted(_("bad --%1$s value '%2$s' (want %3$s)"), std::string(name),
                              Printable(v), want));
      }
      o.gentle_given.emplace_back(name);
    }
  }
  if (!until)
    return fail(_("a headless run needs --until SECONDS (the program itself never ends)"));
  o.until = *until;
  for (const Shot& shot : o.shots) {
    if (shot.at > o.until) {
      return fail(
          Formatted(_("--shot %s comes after the run ends (--until)"), Printable(shot.path)));
    }
  }
  // The run stops at the first look at the clock after --until: a second
  // more is room enough.
  const uint64_t samples =
      (o.until / kTimerHz + 1 + 1) * static_cast<uint64_t>(SpeakerSynth::kSampleRate);
  if (!o.wav.empty() && samples > kWavMostSamples) {
    // TRANSLATORS: %llu is the longest sound in seconds.
    return fail(Formatted(
        _("--wav cannot hold that much sound: a WAV file ends at 4 GiB, %llu "
          "seconds at most"),
        static_cast<unsigned long long>(kWavMostSamples / SpeakerSynth::kSampleRate - 2)));
  }
  return result;
}

}  // namespace bj::headless
