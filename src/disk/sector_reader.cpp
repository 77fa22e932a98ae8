// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/sector_reader.h"

#include "disk/disk_state.h"
#include "services/keyboard.h"

namespace bj {

// Reads sectors through the one shared request and does not give up: after 20 failed tries it
// shows the insert-disk prompt, waits for the spacebar and starts again with a fresh count.
// ReadSectors itself sets only retries_left, so a loader can step the other fields from one read
// to the next.
const std::string_view InsertDiskPrompt =
    "     Please Insert Bramblejoy Disk      "
    "                                        "
    "            Press Spacebar              $";

void SectorRequestDefaults(Disk& p) {
  p.request.count = 1;
}

namespace {

bool TryRead(Disk& p) {
  SectorRequest& r = p.request;
  const bool ok = p.pc.ReadSectors(p.BootDrive, 0, r.track, r.sector, r.count, r.buffer);
  p.events.Emit(event::Read{r.track, r.sector, r.count, ok});
  return ok;
}

void ShowInsertDiskPrompt(Disk& p) {
  if (p.prompt_screen.keep) p.prompt_screen.keep();
  p.pc.SetGraphicsMode4();
  p.pc.SetCursor(8, 0);
  // Each part of the text is 40 characters, a full row in this mode, so it needs no line breaks.
  p.pc.PrintDollarString(InsertDiskPrompt.data());
  p.events.Emit(event::Prompt{});
  ++p.disk_prompts;
  for (;;) {
    while (!PollKeyboard(p)) {
    }
    if (ReadKey(p).ch == kSpace) break;
  }
  if (p.prompt_screen.restore) p.prompt_screen.restore();
}

}  // namespace

void ReadSectors(Disk& p) {
  for (;;) {
    p.request.retries_left = kReadRetries;
    for (;;) {
      if (TryRead(p)) return;
      if (--p.request.retries_left == 0) break;
    }
    ShowInsertDiskPrompt(p);
  }
}

}  // namespace bj
