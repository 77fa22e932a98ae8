// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition: the program on the browser backend, its disk image
// loaded by the page into memory.
#include <memory>
#include <string>
#include <vector>

#include "backends/web/page_bridge.h"
#include "backends/web/page_disk.h"
#include "backends/web/page_events.h"
#include "backends/web/page_host.h"
#include "backends/web/page_records.h"
#include "host/disk_changes.h"
#include "platform/drive_geometry.h"
#include "shell/run_program.h"
#include "support/sha256.h"

int main() {
  using namespace bj::platform;
  // An image that could not be loaded leaves the drive empty: the program
  // then asks for its disk, as it would on the PC.
  PageDisk disk(kImageBytes);
  disk.Load();
  PageHost host(page::SpeedAsked());
  // A disk loaded later (Space at the prompt after a failed load) is
  // noted in the recording at the read that first found it.
  WatchedDisk watched(
      disk, [&disk] { return disk.image().empty() ? std::string() : Sha256Hex(disk.image()); },
      !disk.image().empty());
  Pc pc(host, watched);
  PageRecords records(pc, disk.image());
  if (DiskChangeObserver* recording = records.Recording()) watched.Watch(pc, recording);
  PageEvents page_events;
  std::vector<bj::EventListener*> listeners = {&page_events};
  if (bj::EventListener* trace = records.Trace()) listeners.push_back(trace);
  host.Start(pc);
  try {
    bj::RunProgram(pc, listeners);
  } catch (const QuitRequested&) {
  }
  return 0;
}
