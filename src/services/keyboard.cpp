// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/keyboard.h"

#include "services/demo_keys.h"
#include "services/services_state.h"

namespace bj {

// Hands callers the next key from the demonstration's script or from the PC, and turns a key into
// a move in p.input.arrow.
bool PollKeyboard(Services& p) {
  p.pc.Spend(platform::kKeyboardPollCost);
  return p.pc.KeyWaiting();
}

Key ReadKey(Services& p) {
  if (p.input.DemoActive) {
    const Key key = ReadScriptedKey(p);
    p.events.Emit(event::Key{key.ch, key.scan, true});
    return key;
  }
  p.input.AttractCountdown = 0;
  for (;;) {
    // One step per poll, so the time a person takes to press a key decides where the random table
    // is read next.
    ++p.input.RandomCursor;
    if (!PollKeyboard(p)) continue;
    if (p.pc.NumLock()) {
      p.pc.ClearNumLock();
      p.pc.TakeKey();
      continue;
    }
    break;
  }
  Key key = p.pc.TakeKey();
  // Codes from 0x60 up drop by 0x20: 'a' (0x61) becomes 'A' (0x41).
  if (key.ch != 0 && key.ch >= 0x60) key.ch = static_cast<uint8_t>(key.ch - 0x20);
  p.events.Emit(event::Key{key.ch, key.scan, false});
  return key;
}

void DecodeArrowKey(Services& p, Key key) {
  ArrowMove& move = p.input.arrow;
  // Cleared first, so that a key that is no arrow leaves no old move behind.
  move = {};
  if (key.ch != 0) return;
  switch (key.scan) {
    case kScanLeft:
      move.dx = -1;
      break;
    case kScanRight:
      move.dx = 1;
      break;
    case kScanUp:
      move.dy = -1;
      break;
    case kScanDown:
      move.dy = 1;
      break;
    default:
      return;
  }
  move.moved = 1;
}

}  // namespace bj
