// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/sector_reader.h"

#include "display/pages.h"
#include "shell/keyboard.h"
#include "shell/program.h"

namespace bj {

const std::string_view InsertDiskPrompt =
    "     Please Insert Bramblejoy Disk      "
    "                                        "
    "            Press Spacebar              $";

void SectorRequestDefaults(Program& p) {
  p.request.count = 1;
}

namespace {

bool TryRead(Program& p) {
  SectorRequest& r = p.request;
  const bool ok = p.pc.ReadSectors(p.shell.BootDrive, 0, r.track, r.sector, r.count, r.buffer);
  p.pc.trace().Read(r.track, r.sector, r.count, ok);
  return ok;
}

void ShowInsertDiskPrompt(Program& p) {
  const int page = p.display.DrawTarget == 0 ? 0 : 1;
  CopyScreenToPage(p, page);
  p.pc.SetGraphicsMode4();
  p.pc.SetCursor(8, 0);
  p.pc.PrintDollarString(InsertDiskPrompt.data());
  p.pc.trace().Prompt();
  ++p.diskPrompts;
  for (;;) {
    while (!PollKeyboard(p)) {
    }
    if (ReadKey(p).ch == kSpace) break;
  }
  ShowPage(p, page);
}

}  // namespace

void ReadSectors(Program& p) {
  for (;;) {
    p.request.retriesLeft = kReadRetries;
    for (;;) {
      if (TryRead(p)) return;
      if (--p.request.retriesLeft == 0) break;
    }
    ShowInsertDiskPrompt(p);
  }
}

}  // namespace bj
