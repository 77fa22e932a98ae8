// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition: the program on the browser backend, its disk image
// loaded by the page into memory.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/web/page_bridge.h"
#include "backends/web/page_disk.h"
#include "backends/web/page_events.h"
#include "backends/web/page_host.h"
#include "backends/web/page_records.h"
#include "backends/web/page_strip.h"
#include "host/session.h"
#include "platform/drive_geometry.h"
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
  SessionSetup setup;
  setup.limit_minutes = SessionMinutesAsked();
  Session session(
      host,
      LiveDisk{disk,
               [&disk] { return disk.image().empty() ? std::string() : Sha256Hex(disk.image()); },
               !disk.image().empty()},
      setup);
  PageRecords records(session.pc(), disk.image());
  session.Record({records.Trace(), records.Recording()});
  PageEvents page_events;
  PageStrip strip(session.clock());
  host.WatchAdults(&strip);
  bj::EventListener* listeners[] = {&page_events, &strip};
  host.Start(session.pc());
  session.Run(listeners);
  return 0;
}
