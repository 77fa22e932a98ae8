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

// A filled reason is what marks a recording as not replayed, so it must not be empty; events stay
// empty and end stays 0.
Replayed Refused(std::string reason) {
  Replayed r;
  r.reason = std::move(reason);
  return r;
}

// Stamps each counted event with the machine's time at the moment it is reported. It holds
// references only, so the machine and the vector must outlive it.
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
  // Without a disk the hash stays empty rather than being the hash of zero bytes, so a recording
  // matches only if its header has an empty hash too.
  if (!base.disk_image.empty()) base.disk_sha256 = support::Sha256Hex(base.disk_image);
  return base;
}

Replayed ReplayRecording(const std::string& text, const ReplayBase& base) {
  const std::string_view first_line = host::RecordingFirstLine(text);
  const std::optional<host::RecordingHeader> header = host::ReadRecordingHeader(first_line);
  if (!header)
    return Refused(_("it is not a recording made by bramblejoy (its first line says so)"));
  // Version and disk are compared before the whole text is read, so a recording from another
  // version is refused for that reason and not for a setting unknown here.
  if (header->version != base.version) {
    return Refused(support::Formatted(_("it was recorded by another version of bramblejoy (%s)"),
                                      support::Printable(header->version)));
  }
  if (header->disk_sha256 != base.disk_sha256) {
    return Refused(_("it was recorded with another disk image"));
  }
  // The session started as its settings had it (a lesson chosen for the
  // day, no demonstration): the replay starts the same way.
  headless::RecordingRead recording = headless::ReadRecording(text);
  if (!recording.refused_setting.empty()) {
    return Refused(support::Formatted(_("it names a setting this version does not know (%s)"),
                                      support::Printable(recording.refused_setting)));
  }
  if (!recording.problem.empty()) {
    return Refused(support::Formatted(_("it is damaged (%s)"), recording.problem));
  }
  // Looks at the parsed script as well as the header's hash, and must run before the recording is
  // moved into the replay.
  if (headless::OtherDisk(recording.script, base.disk_sha256)) {
    return Refused(_("it was recorded with another disk image"));
  }
  const host::RecordingEnd recorded_end = host::ReadRecordingEnd(text);
  if (recorded_end.kind == host::RecordingEnd::Kind::kDamaged) {
    return Refused(support::Formatted(_("it is damaged (%s)"),
                                      _("its last line gives no time the session could end at")));
  }
  // Refers into the recording, so it may be used only until the move below.
  const std::vector<headless::ScriptedInput>& inputs = recording.script.inputs;
  const Cycles last_key = inputs.empty() ? 0 : inputs.back().at;
  // The replay never stops before the last key: a recorded end of 500 with a last key at 700 gives
  // 700. Without a recorded end the last key decides, and with no input either the end is 0.
  const Cycles end = std::max(
      recorded_end.kind == host::RecordingEnd::Kind::kAt ? recorded_end.at : last_key, last_key);
  // Exactly eight hours still passes.
  if (platform::SecondsFromCycles(end) > kLongestSessionSeconds) {
    return Refused(
        support::Formatted(_("it lasts %.0f hours, longer than the report replays (at most %.0f)"),
                           platform::SecondsFromCycles(end) / 3600, kLongestSessionSeconds / 3600));
  }

  Replayed replayed;
  replayed.end = end;
  headless::HeadlessConfig config;
  config.until = end;
  host::MemoryDisk disk(base.disk_image);
  headless::Replay replay(std::move(config), std::move(recording), disk);
  // Needs the replay's machine, so it comes after the replay, and must be in place before Run,
  // which fills replayed.events through it.
  KeepCounted keep(replay.pc(), replayed.events);
  EventListener* listeners[] = {&keep};
  replay.Run(listeners);
  return replayed;
}

}  // namespace bj::report
