// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/title.h"

#include "disk/layout.h"
#include "disk/sector_reader.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "services/timing.h"
#include "shell/shell_state.h"
#include "sound/tunes.h"

namespace bj {

const std::string_view TitleNotice =
    "     Welcome to the Bramblejoy garden!  "
    "   Eight games for letters and numbers  "
    "       Press a number on the menu       $";

const std::string_view CreditsText =
    "  Made with care by the Bramblejoy team "
    "                                        "
    "   For curious children everywhere :-)  $";

namespace {

// Reads one title track (8 sectors) into page 0 at byte `at`.
void ReadTitleTrack(Shell& p, uint8_t track, std::size_t at) {
  p.request.buffer = p.display.ScreenPage[0].data() + at;
  p.request.track = track;
  p.request.sector = 1;
  p.request.count = 8;
  ReadSectors(p);
}

// Widens one half of the packed picture (3,200 bytes) into one bank of
// page 1, starting at bank byte 5 and counting on through the bank.
void WidenHalf(Shell& p, std::size_t source, std::size_t bank) {
  const uint8_t* from = p.display.ScreenPage[0].data() + source;
  uint8_t* to = p.display.ScreenPage[1].data() + bank;
  for (std::size_t i = 0; i < 3200; ++i) {
    to[5 + 2 * i] = NibbleExpansionTable[from[i] >> 4];
    to[6 + 2 * i] = NibbleExpansionTable[from[i] & 15];
  }
}

}  // namespace

void ShowTitle(Shell& p) {
  // Page 0 is the load buffer, and the insert-disk prompt saves the screen
  // into it: when the prompt came up for the second track, the first half
  // is gone, so both tracks are read again.
  for (;;) {
    ReadTitleTrack(p, disk::kTitleTrackEven, 0);
    const uint32_t prompts = p.disk_prompts;
    ReadTitleTrack(p, disk::kTitleTrackOdd, 4096);
    if (p.disk_prompts == prompts) break;
  }
  WidenHalf(p, 0, 0);
  WidenHalf(p, 3200, platform::kOddBankOffset);
  ShowPage(p, 1);
  p.pc.SetCursor(20, 0);
  p.pc.PrintDollarString(TitleNotice.data());
  PlayRandomTune(p);
  Pause(p, 2);
  p.pc.SetCursor(20, 0);
  p.pc.PrintDollarString(CreditsText.data());
  PlayRandomTune(p);
}

}  // namespace bj
