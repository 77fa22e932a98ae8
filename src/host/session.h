// SPDX-License-Identifier: GPL-3.0-or-later
// One session of the program, composed once for every backend: the disk
// as the session reads it, the emulated PC, what is recorded of it, the
// sound held back on its way out, the gentle limit on play time, and the
// listeners of the program's events. A backend brings its host (where
// keys come from, where the screen and the sound go) and its own
// listeners; Run starts a fresh program and returns once the host has
// asked it to stop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/disk_changes.h"
#include "host/host_names.h"
#include "host/session_clock.h"
#include "host/sound_hold.h"
#include "platform/pc.h"
#include "services/events.h"
#include "services/launch_options.h"

namespace bj::host {

// The live disk: reads go to `image`; the recording hears when a read
// first finds it, or finds none. `sha256` gives the image's hash at that
// moment; `present` says whether an image is there at the start.
struct LiveDisk {
  SectorSource& image;
  std::function<std::string()> sha256;
  bool present = true;
};

// The replayed disk: reads find `image` only while the recorded changes
// say a disk is in (from the start when `present`).
struct ReplayedDisk {
  SectorSource& image;
  bool present = true;
  std::vector<DiskChange> changes;
};

// How the program starts and what the session keeps around it.
struct SessionSetup {
  LaunchOptions launch;
  bool quiet_demo = false;   // demo = quiet: no sound while it runs
  double limit_minutes = 0;  // the gentle limit on play; 0 for none
};

// What a backend records of the session, attached to its PC: the trace
// hears the program's events, the recording hears the disk come and go.
// Either may be null.
struct SessionRecording {
  EventListener* trace = nullptr;
  DiskChangeObserver* disk = nullptr;
};

class Session {
 public:
  // `host` and the disk's image must outlive the session.
  Session(Host& host, LiveDisk disk, SessionSetup setup = {});
  Session(Host& host, ReplayedDisk disk, SessionSetup setup = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  Pc& pc() { return pc_; }
  const Pc& pc() const { return pc_; }
  SoundHold& hold() { return hold_; }
  // The limit on play time; null when there is none.
  SessionClock* clock() { return clock_ ? &*clock_ : nullptr; }
  const SessionClock* clock() const { return clock_ ? &*clock_ : nullptr; }
  // The live disk, for a host that notes an image dropped in; null in a
  // replay.
  WatchedDisk* watched() { return watched_; }

  // Attaches what is recorded; call before Run.
  void Record(const SessionRecording& recording);

  // Runs a fresh program, its events heard by `listeners` in order and
  // then by the session's own, until the host asks it to stop.
  // Returns the problem of an output that failed on the way (the run
  // stops there), or empty.
  std::string Run(std::span<EventListener* const> listeners = {});

 private:
  Session(Host& host, std::unique_ptr<SectorSource> chain, SessionSetup setup);

  std::unique_ptr<SectorSource> chain_;
  WatchedDisk* watched_ = nullptr;
  ScheduledDisk* scheduled_ = nullptr;
  Pc pc_;
  SessionSetup setup_;
  SoundHold hold_;
  std::optional<SessionClock> clock_;
  SessionRecording recording_;
};

}  // namespace bj::host
