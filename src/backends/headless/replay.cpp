// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/headless/replay.h"
#include "backends/headless/headless_names.h"

#include <algorithm>
#include <utility>

#include "host/key_recorder.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::headless {
namespace {

// Prepares a recording for replay and joins its parts to a host and a session. ReadRecording
// parses the script and lays the settings of its first line over the caller's, and OtherDisk
// compares the hashes it names with the disk at hand. Both come before a Replay is built, since
// its constructor moves the keys and disk changes out of the recording. The keys go to the host,
// the disk changes and settings to the session.
SessionSetup SetupOf(const GentleSettings& settings) {
  SessionSetup setup;
  setup.launch = settings.launch;
  setup.quiet_demo = settings.demo_sound == DemoSound::kQuiet;
  return setup;
}

// A recording that began with no disk replays with none until its disk
// came, and without the disk wherever the recording lost it.
ReplayedDisk DiskOf(SectorSource& image, KeyScriptResult& script) {
  // The optional is compared with an empty string: a script without a header holds nothing, which
  // differs, so the disk is in from the start. So it is with a recorded hash, and only a recorded
  // empty hash starts without it.
  return {image, script.recorded_disk != std::string(), std::move(script.disk_changes)};
}

}  // namespace

RecordingRead ReadRecording(std::string_view text, GentleSettings settings,
                            std::span<const std::string> given) {
  RecordingRead read;
  read.script = ParseKeyScript(text);
  if (!read.script.error.empty()) {
    read.problem = read.script.error;
    return read;
  }
  const std::string_view first = RecordingFirstLine(text);
  if (first.starts_with("#")) {
    for (const auto& [name, value] : SettingsOfRecording(first)) {
      // Skipped before any check, so a setting given by the caller wins even where the recording's
      // own value would be refused.
      if (std::find(given.begin(), given.end(), name) != given.end()) continue;
      std::string problem;
      if (!IsGentleSetting(name)) {
        problem = Formatted(_("the recording names a setting unknown here: %s"), Printable(name));
      } else if (const std::string want = ApplyGentleSetting(settings, name, value);
                 !want.empty()) {
        // TRANSLATORS: %1$s is a setting, %2$s what it must be.
        problem = Formatted(_("bad %1$s value (want %2$s)"), name, want);
      }
      if (!problem.empty()) {
        read.problem = std::move(problem);
        read.refused_setting = name + "=" + value;
        return read;
      }
    }
  }
  // Reached only when every setting was accepted; after a problem, read.settings keeps its
  // defaults.
  read.settings = std::move(settings);
  return read;
}

std::optional<std::string> OtherDisk(const KeyScriptResult& script,
                                     const std::string& have_sha256) {
  // An empty have_sha256 differs from every hash named, so an unreadable image counts as another
  // disk.
  if (script.recorded_disk && !script.recorded_disk->empty() &&
      *script.recorded_disk != have_sha256) {
    return *script.recorded_disk;
  }
  for (const DiskChange& change : script.disk_changes) {
    // Entries with an empty hash take the disk out and name no image, so they are passed over.
    if (!change.sha256.empty() && change.sha256 != have_sha256) return change.sha256;
  }
  return std::nullopt;
}

// The host is built first because the session takes it. Inputs already in config are replaced by
// the recording's.
Replay::Replay(HeadlessConfig config, RecordingRead recording, SectorSource& image)
    : host_([&] {
        config.inputs = std::move(recording.script.inputs);
        return std::move(config);
      }()),
      session_(host_, DiskOf(image, recording.script), SetupOf(recording.settings)) {
  // The host keeps a pointer to the session's hold, so this waits until both are built.
  if (recording.settings.demo_sound == DemoSound::kQuiet) host_.HoldSoundWith(&session_.hold());
}

}  // namespace bj::headless
