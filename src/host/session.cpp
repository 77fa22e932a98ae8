// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/session.h"
#include "host/host_names.h"

#include <utility>

#include "shell/run_program.h"
#include "support/output_file.h"

namespace bj::host {

// Members are built in the order the class declares them: `chain_` must precede `pc_`, which is
// given the disk, and `setup_` must precede `hold_`, which reads it after the move.
Session::Session(Host& host, std::unique_ptr<SectorSource> chain, SessionSetup setup)
    : chain_(std::move(chain)),
      pc_(host, *chain_),
      setup_(std::move(setup)),
      hold_(setup_.quiet_demo) {
  if (setup_.limit_minutes > 0) clock_.emplace(pc_, setup_.limit_minutes);
}

Session::Session(Host& host, LiveDisk disk, SessionSetup setup)
    : Session(host, std::make_unique<WatchedDisk>(disk.image, std::move(disk.sha256), disk.present),
              std::move(setup)) {
  // The cast holds because this constructor made the object itself; `chain_` stays the owner.
  watched_ = static_cast<WatchedDisk*>(chain_.get());
}

Session::Session(Host& host, ReplayedDisk disk, SessionSetup setup)
    : Session(host,
              std::make_unique<ScheduledDisk>(disk.image, disk.present, std::move(disk.changes)),
              std::move(setup)) {
  scheduled_ = static_cast<ScheduledDisk*>(chain_.get());
  // Attaching has to wait until the delegated constructor has built `pc_`.
  scheduled_->Attach(pc_);
}

Session::~Session() = default;

void Session::Record(const SessionRecording& recording) {
  recording_ = recording;
  // In a replay `watched_` is null and the disk observer is not attached.
  if (watched_ && recording.disk) watched_->Watch(pc_, recording.disk);
}

std::string Session::Run(std::span<EventListener* const> listeners) {
  std::vector<EventListener*> all;
  all.insert(all.end(), listeners.begin(), listeners.end());
  all.push_back(&hold_);
  if (clock_) all.push_back(&*clock_);
  if (recording_.trace) all.push_back(recording_.trace);
  try {
    // A quit request is the ordinary end and gives an empty result; exceptions other than these
    // two pass to the caller.
    bj::RunProgram(pc_, all, setup_.launch);
  } catch (const QuitRequested&) {
  } catch (const OutputFailed& failed) {
    return failed.problem;
  }
  return {};
}

}  // namespace bj::host
