// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/pages.h"

#include <cstring>

#include "display/display_state.h"

namespace bj {
namespace {
// Keeps two off-screen pages and copies whole images between them and the screen. DrawTarget is
// only a number, while drawing goes through the surface pointer, so SelectTarget must follow a
// change of DrawTarget; SetTarget does both. The insert-disk prompt picks its page from DrawTarget
// both when keeping and when restoring, so that value must stay the same in between.
constexpr std::size_t kShownBankBytes = 7872;

int PromptPage(const Display& p) {
  return p.display.DrawTarget == 0 ? 0 : 1;
}

}  // namespace

Display::Display(platform::ProgramPc& machine) : Services(machine), Disk(machine) {
  SelectTarget(*this);
}

void KeepScreenForPrompt(Display& p) {
  CopyScreenToPage(p, PromptPage(p));
}

void RestoreScreenAfterPrompt(Display& p) {
  ShowPage(p, PromptPage(p));
}

void SelectTarget(Display& p) {
  DisplayState& d = p.display;
  d.surface = d.DrawTarget <= 1 ? d.ScreenPage[d.DrawTarget].data() : p.pc.Video();
}

void SetTarget(Display& p, uint16_t target) {
  p.display.DrawTarget = target;
  SelectTarget(p);
}

void NoteDrawn(Display& p) {
  if (p.display.surface == p.pc.Video()) p.pc.NoteVideoWritten();
}

void CopyScreenToPage(Display& p, int page) {
  std::memcpy(p.display.ScreenPage[page & 1].data(), p.pc.Video(), platform::kVideoBytes);
  p.pc.Spend(platform::kPageCopyCost);
}

void CopyPage(Display& p, int from) {
  // The two indexes always differ, so the blocks never overlap, as memcpy requires.
  std::memcpy(p.display.ScreenPage[(from & 1) ^ 1].data(), p.display.ScreenPage[from & 1].data(),
              platform::kVideoBytes);
  p.pc.Spend(platform::kPageCopyCost);
}

void ShowPage(Display& p, int page) {
  const uint8_t* from = p.display.ScreenPage[page & 1].data();
  uint8_t* to = p.pc.Video();
  // The banks are copied separately because the bytes after the first 7872 of each are left as
  // they are on the screen.
  std::memcpy(to, from, kShownBankBytes);
  std::memcpy(to + platform::kOddBankOffset, from + platform::kOddBankOffset, kShownBankBytes);
  p.pc.NoteVideoWritten();
  p.events.Emit(event::Show{page & 1});
  p.pc.Spend(platform::kPageCopyCost);
}

}  // namespace bj
