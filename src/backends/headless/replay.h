// SPDX-License-Identifier: GPL-3.0-or-later
// The replay form of a session: a key script or a recording read once
// (its keys, the disk's comings and goings, the settings its session
// started with), checked against the disk it is to replay on, and run on
// the headless host. The headless runner and the parents' report both
// replay through it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/headless_host.h"
#include "backends/headless/headless_names.h"
#include "backends/headless/key_script.h"
#include "host/gentle_settings.h"
#include "host/session.h"

namespace bj::headless {

// What a key script or recording says of its session.
struct RecordingRead {
  KeyScriptResult script;
  // The settings the session started with: those given, with those the
  // first line names over them (except the ones in `given`).
  GentleSettings settings;
  // Why it cannot be replayed: "line N: ..." for a damaged script, or why
  // a setting of its first line is refused; empty when it can.
  std::string problem;
  // The refused setting as the first line names it ("name=value").
  std::string refused_setting;
};

// Reads `text`: its settings start from `settings`, and those named in
// `given` (the command line's) stay as they are.
RecordingRead ReadRecording(std::string_view text, GentleSettings settings = {},
                            std::span<const std::string> given = {});

// The first disk image the recording names (at its start or where a disk
// came) that is not the one of `have_sha256`; nothing when it names none
// or only that one.
std::optional<std::string> OtherDisk(const KeyScriptResult& script, const std::string& have_sha256);

// A session replayed on the headless host: the recording's keys at their
// machine times, its disk in and out at its moments, started with its
// settings. `image` must outlive this.
class Replay {
 public:
  Replay(HeadlessConfig config, RecordingRead recording, SectorSource& image);

  HeadlessHost& host() { return host_; }
  Session& session() { return session_; }
  Pc& pc() { return session_.pc(); }

  std::string Run(std::span<EventListener* const> listeners = {}) {
    return session_.Run(listeners);
  }

 private:
  HeadlessHost host_;
  Session session_;
};

}  // namespace bj::headless
