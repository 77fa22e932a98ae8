// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/pages.h"

#include <cstring>

#include "shell/program.h"

namespace bj {
namespace {
constexpr std::size_t kShownBankBytes = 7872;
constexpr std::size_t kOddBank = 8192;
}  // namespace

void SelectTarget(Program& p) {
  DisplayState& d = p.display;
  d.surface = d.DrawTarget <= 1 ? d.ScreenPage[d.DrawTarget].data() : p.pc.Video();
}

void SetTarget(Program& p, uint16_t target) {
  p.display.DrawTarget = target;
  SelectTarget(p);
}

void NoteDrawn(Program& p) {
  if (p.display.surface == p.pc.Video()) p.pc.NoteVideoWritten();
}

void CopyScreenToPage(Program& p, int page) {
  std::memcpy(p.display.ScreenPage[page & 1].data(), p.pc.Video(), platform::kVideoBytes);
  p.pc.Spend(platform::kPageCopyCost);
}

void CopyPage(Program& p, int from) {
  std::memcpy(p.display.ScreenPage[(from & 1) ^ 1].data(), p.display.ScreenPage[from & 1].data(),
              platform::kVideoBytes);
  p.pc.Spend(platform::kPageCopyCost);
}

void ShowPage(Program& p, int page) {
  const uint8_t* from = p.display.ScreenPage[page & 1].data();
  uint8_t* to = p.pc.Video();
  std::memcpy(to, from, kShownBankBytes);
  std::memcpy(to + kOddBank, from + kOddBank, kShownBankBytes);
  p.pc.NoteVideoWritten();
  p.pc.trace().Show(page & 1);
  p.pc.Spend(platform::kPageCopyCost);
}

}  // namespace bj
