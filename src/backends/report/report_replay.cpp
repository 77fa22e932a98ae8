// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/report/report_replay.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "backends/headless/replay.h"
#include "host/key_recorder.h"
#include "host/machine_seconds.h"
#include "host/memory_disk.h"
#include "support/printable.h"
#include "support/sha256.h"
#include "support/translate.h"

namespace bj::report {
namespace {

using platform::Cycles;

// The end the session's last line gives; nothing when it has none (a
// recording cut short, or one --record wrote).
std::optional<Cycles> EndOf(std::string_view text) {
  while (text.ends_with('\n') || text.ends_with('\r')) text.remove_suffix(1);
  std::string_view last = text.substr(text.rfind('\n') + 1);
  if (!last.starts_with(platform::kRecordingEndPrefix)) return std::nullopt;
  return platform::MachineTimeFromText(last.substr(platform::kRecordingEndPrefix.size()));
}

Replayed Refused(std::string reason) {
  Replayed r;
  r.reason = std::move(reason);
  return r;
}

class KeepCounted final : public EventListener {
 public:
  KeepCounted(const platform::Pc& pc, std::vector<TimedEvent>& into) : pc_(pc), into_(into) {}
  void OnEvent(const ProgramEvent& event) override {
    if (Counted(event)) into_.push_back({pc_.Now(), event});
  }

 private:
  const platform::Pc& pc_;
  std::vector<TimedEvent>& into_;
};

}  // namespace

ReplayBase BaseFor(std::string version, std::vector<uint8_t> image) {
  ReplayBase base{std::move(version), std::move(image), ""};
  if (!base.disk_image.empty()) base.disk_sha256 = platform::Sha256Hex(base.disk_image);
  return base;
}

Replayed ReplayRecording(const std::string& text, const ReplayBase& base) {
  const std::optional<platform::RecordingHeader> header =
      platform::ReadRecordingHeader(std::string_view(text).substr(0, text.find('\n')));
  if (!header)
    return Refused(_("it is not a recording made by bramblejoy (its first line says so)"));
  if (header->version != base.version) {
    return Refused(platform::Formatted(_("it was recorded by another version of bramblejoy (%s)"),
                                       platform::Printable(header->version)));
  }
  if (header->disk_sha256 != base.disk_sha256) {
    return Refused(_("it was recorded with another disk image"));
  }
  // The session started as its settings had it (a lesson chosen for the
  // day, no demonstration): the replay starts the same way.
  platform::RecordingRead recording = platform::ReadRecording(text);
  if (!recording.refused_setting.empty()) {
    return Refused(platform::Formatted(_("it names a setting this version does not know (%s)"),
                                       platform::Printable(recording.refused_setting)));
  }
  if (!recording.problem.empty()) {
    return Refused(platform::Formatted(_("it is damaged (%s)"), recording.problem));
  }
  if (platform::OtherDisk(recording.script, base.disk_sha256)) {
    return Refused(_("it was recorded with another disk image"));
  }
  const std::vector<platform::ScriptedInput>& inputs = recording.script.inputs;
  const Cycles last_key = inputs.empty() ? 0 : inputs.back().at;
  const Cycles end = std::max(EndOf(text).value_or(last_key), last_key);
  if (platform::SecondsFromCycles(end) > kLongestSessionSeconds) {
    return Refused(platform::Formatted(
        _("it lasts %.0f hours, longer than the report replays (at most %.0f)"),
        platform::SecondsFromCycles(end) / 3600, kLongestSessionSeconds / 3600));
  }

  Replayed replayed;
  replayed.end = end;
  platform::HeadlessConfig config;
  config.until = end;
  platform::MemoryDisk disk(base.disk_image);
  platform::Replay replay(std::move(config), std::move(recording), disk);
  KeepCounted keep(replay.pc(), replayed.events);
  EventListener* listeners[] = {&keep};
  replay.Run(listeners);
  return replayed;
}

}  // namespace bj::report
