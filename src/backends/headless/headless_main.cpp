// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/headless/headless_main.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/headless_host.h"
#include "backends/headless/headless_options.h"
#include "host/disk_changes.h"
#include "host/disk_image_check.h"
#include "host/disk_image_file.h"
#include "host/json_trace.h"
#include "host/key_recorder.h"
#include "host/sound_hold.h"
#include "shell/run_program.h"
#include "support/file_clash.h"
#include "support/input_file.h"
#include "support/line_file.h"
#include "support/output_file.h"
#include "support/printable.h"
#include "support/translate.h"
#include "support/wav_file.h"

namespace bj::platform {
namespace {

// Exit statuses: a mistake in the command line, and anything else that
// stops the run (a bad disk or key script, an output that failed).
constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "bramblejoy: %s\n", PrintableLine(message).c_str());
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
std::string OtherDisk(const KeyScriptResult& script, const std::string& disk_path) {
  std::vector<std::string> named;
  if (script.recorded_disk && !script.recorded_disk->empty())
    named.push_back(*script.recorded_disk);
  for (const DiskChange& change : script.disk_changes) {
    if (!change.sha256.empty()) named.push_back(change.sha256);
  }
  if (named.empty()) return {};
  const std::string have = DiskImageSha256(disk_path);
  for (const std::string& sha256 : named) {
    if (sha256 == have) continue;
    const auto shown = [](const std::string& hash) {
      return Printable(hash.substr(0, 16)) + "...";
    };
    // TRANSLATORS: follows the key script's name; %1$s and %3$s are the
    // starts of two SHA-256 hashes, %2$s the disk image's name.
    return have.empty()
               ? Formatted(_("was recorded on the disk image with SHA-256 %1$s, but %2$s is no "
                             "readable image, so the replay would run another session "
                             "(--any-disk replays it anyway)"),
                           shown(sha256), Printable(disk_path))
               : Formatted(_("was recorded on the disk image with SHA-256 %1$s, but %2$s is "
                             "SHA-256 %3$s, so the replay would run another session "
                             "(--any-disk replays it anyway)"),
                           shown(sha256), Printable(disk_path), shown(have));
  }
  return {};
}

// A recording starts the program as its session did: the settings its
// first line names apply, except those the command line gives.
std::string TakeRecordedSettings(std::string_view script, HeadlessOptions& options) {
  const std::string_view first = RecordingFirstLine(script);
  if (!first.starts_with("#")) return "";
  for (const auto& [name, value] : SettingsOfRecording(first)) {
    if (!IsGentleSetting(name)) {
      return Formatted(_("the recording names a setting unknown here: %s"), Printable(name));
    }
    if (std::find(options.gentle_given.begin(), options.gentle_given.end(), name) !=
        options.gentle_given.end()) {
      continue;
    }
    if (const std::string want = ApplyGentleSetting(options.gentle, name, value); !want.empty()) {
      // TRANSLATORS: %1$s is a setting, %2$s what it must be.
      return Formatted(_("bad %1$s value (want %2$s)"), name, want);
    }
  }
  return "";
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
    return 0;
  }

  HeadlessConfig config;
  KeyScriptResult script;
  config.until = options.until;
  config.shots = options.shots;
  config.capture_sound = !options.wav.empty();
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
    script = ParseKeyScript(*text);
    if (!script.error.empty()) return Fail(options.keys + ": " + script.error, kRunFailed);
    if (const std::string problem = TakeRecordedSettings(*text, options); !problem.empty()) {
      return Fail(options.keys + ":1: " + problem, kRunFailed);
    }
    config.inputs = std::move(script.inputs);
  }
  const DiskChoice disk_choice =
      ChooseDisk(options.disk, argc > 0 ? argv[0] : nullptr, _("name one with --disk"));
  if (!disk_choice.refusal.empty()) return Fail(disk_choice.refusal, kRunFailed);
  if (!disk_choice.warning.empty()) Fail(disk_choice.warning, 0);
  if (const std::string other = OtherDisk(script, disk_choice.path); !other.empty()) {
    if (!options.any_disk) return Fail(options.keys + " " + other, kRunFailed);
    Fail(_("--any-disk: replaying on another disk image than the recording's, so the session "
           "may go another way than it went"),
         0);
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
  // A recording that began with no disk replays with none until its disk
  // came, and without the disk wherever the recording lost it.
  ScheduledDisk disk(disk_file, script.recorded_disk != std::string(),
                     std::move(script.disk_changes));
  HeadlessHost host(std::move(config));
  Pc pc(host, disk);
  disk.Attach(pc);
  std::optional<JsonTrace> trace;
  std::vector<EventListener*> listeners;
  if (trace_file) {
    trace.emplace(LinesTo(*trace_file), pc);
    listeners.push_back(&*trace);
    host.WatchOutput(&*trace_file);
  }
  SoundHold hold(options.gentle.demo_sound == DemoSound::kQuiet);
  if (options.gentle.demo_sound == DemoSound::kQuiet) {
    listeners.push_back(&hold);
    host.HoldSoundWith(&hold);
  }
  if (wav) {
    host.StreamSound([&](std::span<const int16_t> samples) {
      if (!wav->Append(samples)) throw OutputFailed{wav->Problem()};
    });
  }

  try {
    try {
      bj::RunProgram(pc, listeners, options.gentle.launch);
    } catch (const QuitRequested&) {
    }
    if (wav) host.FlushSound(pc.Now());
  } catch (const OutputFailed& failed) {
    // The destructors remove what was written of every output.
    return Fail(failed.problem, kRunFailed);
  }
  if (trace_file && !trace_file->Finish()) return Fail(trace_file->Problem(), kRunFailed);
  if (wav && !wav->Finish()) return Fail(wav->Problem(), kRunFailed);
  return 0;
}

}  // namespace bj::platform
