// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/headless/headless_main.h"
#include "backends/headless/headless_names.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/headless_host.h"
#include "backends/headless/headless_options.h"
#include "backends/headless/replay.h"
#include "host/disk_image_check.h"
#include "host/disk_image_file.h"
#include "host/json_trace.h"
#include "support/file_clash.h"
#include "support/input_file.h"
#include "support/line_file.h"
#include "support/output_file.h"
#include "support/printable.h"
#include "support/translate.h"
#include "support/wav_file.h"

namespace bj::headless {
namespace {

// Exit statuses: a mistake in the command line, and anything else that
// stops the run (a bad disk or key script, an output that failed).
constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;

void Warn(const std::string& message) {
  std::fprintf(stderr, "bramblejoy: %s\n", PrintableLine(message).c_str());
}

int Fail(const std::string& message, int status) {
  Warn(message);
  return status;
}

// Checked before any output is opened: opening one empties it.
std::string OutputClash(const HeadlessOptions& options, const std::string& disk_path) {
  const NamedFile inputs[] = {{"--disk", disk_path}, {"--keys", options.keys}};
  std::vector<NamedFile> outputs = {{"--trace", options.trace}, {"--wav", options.wav}};
  for (const Shot& shot : options.shots) outputs.push_back({"--shot", shot.path});
  return FileClash(inputs, outputs);
}

// Why a recording would not replay on the disk at `disk_path`: it names
// another image (at its start or where a disk came); empty when it names
// none or this one.
std::string OtherDiskProblem(const KeyScriptResult& script, const std::string& disk_path) {
  const std::string have = DiskImageSha256(disk_path);
  const std::optional<std::string> other = OtherDisk(script, have);
  if (!other) return {};
  const auto shown = [](const std::string& hash) { return Printable(hash.substr(0, 16)) + "..."; };
  // TRANSLATORS: follows the key script's name; %1$s and %3$s are the
  // starts of two SHA-256 hashes, %2$s the disk image's name.
  return have.empty()
             ? Formatted(_("was recorded on the disk image with SHA-256 %1$s, but %2$s is no "
                           "readable image, so the replay would run another session "
                           "(--any-disk replays it anyway)"),
                         shown(*other), Printable(disk_path))
             : Formatted(_("was recorded on the disk image with SHA-256 %1$s, but %2$s is "
                           "SHA-256 %3$s, so the replay would run another session "
                           "(--any-disk replays it anyway)"),
                         shown(*other), Printable(disk_path), shown(have));
}

}  // namespace

int RunHeadless(int argc, char** argv) {
  const HeadlessOptionsResult parsed =
      ParseHeadlessOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) return Fail(parsed.error, kUsageError);
  HeadlessOptions options = parsed.options;
  if (options.help) {
    std::fputs(_(kHeadlessUsage), stdout);
    std::fputs(_(kHeadlessSettingsUsage), stdout);
    std::fputs(_(kPracticeUsage), stdout);
    return 0;
  }

  HeadlessConfig config;
  config.until = options.until;
  config.shots = options.shots;
  config.capture_sound = !options.wav.empty();
  std::string script_text;
  if (!options.keys.empty()) {
    const InputFile file(options.keys);
    const std::optional<std::string> text = file.ReadAll();
    if (!text) {
      // TRANSLATORS: %s says why the key script cannot be read.
      return Fail(
          Formatted(_("cannot read key script: %s"),
                    file.ok() ? Formatted(_("cannot read %s"), options.keys) : file.problem()),
          kRunFailed);
    }
    script_text = *text;
  }
  RecordingRead recording = ReadRecording(script_text, options.gentle, options.gentle_given);
  if (!recording.problem.empty()) {
    return Fail(
        options.keys + (recording.refused_setting.empty() ? ": " : ":1: ") + recording.problem,
        kRunFailed);
  }
  const DiskChoice disk_choice =
      ChooseDisk(options.disk, argc > 0 ? argv[0] : nullptr, _("name one with --disk"));
  if (!disk_choice.refusal.empty()) return Fail(disk_choice.refusal, kRunFailed);
  if (!disk_choice.warning.empty()) Warn(disk_choice.warning);
  if (const std::string other = OtherDiskProblem(recording.script, disk_choice.path);
      !other.empty()) {
    if (!options.any_disk) return Fail(options.keys + " " + other, kRunFailed);
    Warn(
        _("--any-disk: replaying on another disk image than the recording's, so the session "
          "may go another way than it went"));
  }
  if (const std::string clash = OutputClash(options, disk_choice.path); !clash.empty()) {
    return Fail(clash, kUsageError);
  }

  // Outputs are opened before the run, so that one that cannot be made
  // stops it before it starts.
  std::optional<OutputFile> trace_file;
  if (!options.trace.empty()) {
    trace_file.emplace(options.trace);
    if (!trace_file->ok()) return Fail(trace_file->Problem(), kRunFailed);
  }
  std::optional<WavWriter> wav;
  if (!options.wav.empty()) {
    wav.emplace(options.wav, SpeakerSynth::kSampleRate);
    if (!wav->ok()) return Fail(wav->Problem(), kRunFailed);
  }

  DiskImageFile disk_file(disk_choice.path);
  Replay replay(std::move(config), std::move(recording), disk_file);
  std::optional<JsonTrace> trace;
  if (trace_file) {
    trace.emplace(LinesTo(*trace_file), replay.pc());
    replay.session().Record({&*trace, nullptr});
    replay.host().WatchOutput(&*trace_file);
  }
  if (wav) {
    replay.host().StreamSound([&](std::span<const int16_t> samples) {
      if (!wav->Append(samples)) throw OutputFailed{wav->Problem()};
    });
  }

  // The destructors remove what was written of every output that failed.
  if (const std::string failed = replay.Run(); !failed.empty()) return Fail(failed, kRunFailed);
  if (wav) {
    try {
      replay.host().FlushSound(replay.pc().Now());
    } catch (const OutputFailed& failed) {
      return Fail(failed.problem, kRunFailed);
    }
  }
  if (trace_file && !trace_file->Finish()) return Fail(trace_file->Problem(), kRunFailed);
  if (wav && !wav->Finish()) return Fail(wav->Problem(), kRunFailed);
  return 0;
}

}  // namespace bj::headless
