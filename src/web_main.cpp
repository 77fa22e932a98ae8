// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition: the program on the browser backend, its disk image
// loaded by the page into memory.
#include <cstdio>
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
#include "backends/web/web_names.h"
#include "host/gentle_settings.h"
#include "host/session.h"
#include "platform/drive_geometry.h"
#include "support/sha256.h"

int main() {
  using namespace bj::web;
  // An image that could not be loaded leaves the drive empty: the program
  // then asks for its disk, as it would on the PC.
  PageDisk disk(kImageBytes);
  disk.Load();
  PageHost host(page::SpeedAsked());
  // A disk loaded later (Space at the prompt after a failed load) is
  // noted in the recording at the read that first found it.
  SessionSetup setup;
  setup.limit_minutes = SessionMinutesAsked();
  // What is practised, as the window's settings name it
  // (?letters=ABC&numbers-up-to=5&hold-level); a value it refuses is said
  // on the console and left out.
  for (const char* name : {"letters", "numbers-up-to", "hold-level"}) {
    const std::string value = page::AddressParameter(name);
    if (value.empty()) continue;
    GentleSettings gentle;
    gentle.launch = setup.launch;
    if (const std::string want = ApplyGentleSetting(gentle, name, value); !want.empty()) {
      std::fprintf(stderr, "bramblejoy: ?%s=%s left out (want %s)\n", name, value.c_str(),
                   want.c_str());
      continue;
    }
    setup.launch = gentle.launch;
  }
  Session session(
      host,
      LiveDisk{disk,
               [&disk] { return disk.image().empty() ? std::string() : Sha256Hex(disk.image()); },
               !disk.image().empty()},
      setup);
  PageRecords records(session.pc(), disk.image(), RecordedSettings(setup.launch));
  session.Record({records.Trace(), records.Recording()});
  PageEvents page_events;
  PageStrip strip(session.clock());
  host.WatchAdults(&strip);
  bj::EventListener* listeners[] = {&page_events, &strip};
  host.Start(session.pc());
  session.Run(listeners);
  return 0;
}
