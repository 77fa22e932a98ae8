// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/headless/headless_main.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/headless_host.h"
#include "backends/headless/headless_options.h"
#include "host/disk_image_check.h"
#include "host/disk_image_file.h"
#include "host/json_trace.h"
#include "shell/run_program.h"
#include "support/input_file.h"
#include "support/line_file.h"
#include "support/output_file.h"
#include "support/translate.h"
#include "support/wav_file.h"

namespace bj::platform {
namespace {

// Exit statuses: a mistake in the command line, and anything else that
// stops the run (a bad disk or key script, an output that failed).
constexpr int kUsageError = 2;
constexpr int kRunFailed = 1;

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "bramblejoy: %s\n", message.c_str());
  return status;
}

}  // namespace

int RunHeadless(int argc, char** argv) {
  const HeadlessOptionsResult parsed =
      ParseHeadlessOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) return Fail(parsed.error, kUsageError);
  const HeadlessOptions& options = parsed.options;
  if (options.help) {
    std::fputs(_(kHeadlessUsage), stdout);
    return 0;
  }

  HeadlessConfig config;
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
    KeyScriptResult script = ParseKeyScript(*text);
    if (!script.error.empty()) return Fail(options.keys + ": " + script.error, kRunFailed);
    config.inputs = std::move(script.inputs);
  }
  const DiskChoice disk_choice =
      ChooseDisk(options.disk, argc > 0 ? argv[0] : nullptr, _("name one with --disk"));
  if (!disk_choice.refusal.empty()) return Fail(disk_choice.refusal, kRunFailed);
  if (!disk_choice.warning.empty()) Fail(disk_choice.warning, 0);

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

  DiskImageFile disk(disk_choice.path);
  HeadlessHost host(std::move(config));
  Pc pc(host, disk);
  std::optional<JsonTrace> trace;
  std::vector<EventListener*> listeners;
  if (trace_file) {
    trace.emplace(LinesTo(*trace_file), pc);
    listeners.push_back(&*trace);
    host.WatchOutput(&*trace_file);
  }
  if (wav) {
    host.StreamSound([&](std::span<const int16_t> samples) {
      if (!wav->Append(samples)) throw OutputFailed{wav->Problem()};
    });
  }

  try {
    try {
      bj::RunProgram(pc, listeners);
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
