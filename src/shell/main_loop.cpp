// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/dispatch.h"
#include "display/loaders.h"
#include "display/pages.h"
#include "services/demo_keys.h"
#include "services/keyboard.h"
#include "shell/demo.h"
#include "shell/menu.h"
#include "shell/shell_state.h"
#include "shell/title.h"
#include "sound/tones.h"

namespace bj {
namespace {

constexpr uint16_t kTurnsPerBackdrop = 4096;

void StartUp(Shell& p) {
  p.pc.SetGraphicsMode4();
  const uint8_t drive = p.pc.CurrentDrive();
  p.BootDrive = drive <= 1 ? drive : 0;
  ShowTitle(p);
  LoadGlyphSets(p);
  LoadPictureDirectory(p);
  if (p.launch.start_level) {
    p.lesson.LevelIndex = static_cast<uint16_t>(p.launch.start_level - 1);
    p.events.Emit(event::Level{p.launch.start_level});
  }
  DrawMenu(p);
  p.input.AttractCountdown = 160;
}

void ToggleSound(Shell& p) {
  const uint8_t toggled = p.sound.SoundOff ^ 1;
  p.sound.SoundOff = 0;
  PlayNote(p, 7, 3);
  p.sound.SoundOff = toggled;
  p.events.Emit(event::Sound{toggled != 0});
}

void SelectItem(Shell& p, uint8_t item) {
  p.shell.PreviousItem = p.shell.SelectedItem;
  p.shell.SelectedItem = item;
  MoveHighlight(p);
}

// Activates the highlighted item. Returns true when an activity ran, so
// that the menu must be rebuilt.
bool Activate(Shell& p) {
  if (p.shell.SelectedItem == kLevelItem) {
    p.lesson.LevelIndex = static_cast<uint16_t>((p.lesson.LevelIndex + 1) % 3);
    RedrawLevelDigit(p);
    p.events.Emit(event::Level{p.lesson.LevelIndex + 1});
    PlayNote(p, static_cast<uint8_t>(2 * p.lesson.LevelIndex), 2);
    return false;
  }
  DispatchActivity(p, p.shell.SelectedItem);
  return true;
}

// One turn's bookkeeping: the backdrop flip and the attract countdown.
void CountIdleTurn(Shell& p) {
  if (++p.shell.IdleCounter != kTurnsPerBackdrop) return;
  p.shell.IdleCounter = 0;
  SetTarget(p, p.display.DrawTarget == 0 ? 1 : 0);
  ShowPage(p, p.display.DrawTarget);
  if (!p.input.DemoActive && ++p.input.AttractCountdown == 0 && p.launch.demo) StartDemo(p);
}

// The menu's turns: the idle count, then a key if one is waiting (the
// arrows move the highlight, "S" switches the sound, Space or a digit
// starts the item), until an activity has run. Kept out of the try in
// RunProgram: inlined there, each of its four thousand keyboard polls a
// second would be a call that may throw inside a try, which the page's
// build makes through a JavaScript wrapper.
[[gnu::noinline]] void MenuLoop(Shell& p) {
  for (;;) {
    CountIdleTurn(p);
    if (!p.input.DemoActive && !PollKeyboard(p)) continue;
    const Key key = ReadKey(p);
    DecodeArrowKey(p, key);
    const ArrowMove& move = p.input.arrow;
    if (move.dy > 0) {
      if (p.shell.SelectedItem != kLevelItem)
        SelectItem(p, static_cast<uint8_t>(p.shell.SelectedItem + 1));
    } else if (move.dy < 0) {
      if (p.shell.SelectedItem != 0) SelectItem(p, static_cast<uint8_t>(p.shell.SelectedItem - 1));
    } else if (key.ch == 'S') {
      ToggleSound(p);
    } else if (key.ch == kSpace) {
      if (Activate(p)) return;
    } else if (key.ch >= '1' && key.ch <= '9') {
      SelectItem(p, static_cast<uint8_t>(key.ch - '1'));
      if (Activate(p)) return;
    }
  }
}

// The activity the adults asked to start in, entered as if its number
// had been pressed on the menu.
void EnterStartActivity(Shell& p) {
  SelectItem(p, static_cast<uint8_t>(p.launch.start_activity - 1));
  Activate(p);
}

// A demonstration has ended: with keep_level, the Level it found is back.
void RestoreLevel(Shell& p) {
  p.lesson.LevelIndex = p.level_before_demo;
  p.events.Emit(event::Level{p.lesson.LevelIndex + 1});
}

}  // namespace

void RunProgram(Shell& p) {
  p.lesson.practice = p.launch.practice;
  StartUp(p);
  bool rebuild = false;
  if (p.launch.start_activity) {
    EnterStartActivity(p);
    rebuild = true;
  }
  for (;;) {
    try {
      if (rebuild) DrawMenu(p);
      rebuild = true;
      MenuLoop(p);
    } catch (const DemoStopped&) {
      p.shell.SelectedItem = 0;
      if (p.launch.keep_level) RestoreLevel(p);
      rebuild = true;
    }
  }
}

}  // namespace bj
