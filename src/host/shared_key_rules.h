// SPDX-License-Identifier: GPL-3.0-or-later
// The key rules that the window and the page share, written once: the
// keys that type the same on every layout (found by their physical key,
// as a USB usage, which SDL's scan codes are, or as a DOM code), the
// full-screen chord that the window and the page keep for themselves, and
// Ctrl with a letter.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/pc.h"

namespace bj::platform {

// The USB usage of F11.
inline constexpr int kUsbF11 = 68;

// The arrows, the editing block, Return, Escape, Backspace, Tab, Space,
// the keypad's signs and Enter. Shift+Tab types no character.
std::optional<Key> FixedKeyByUsbUsage(int usage, bool shift);
std::optional<Key> FixedKeyByDomCode(std::string_view code, bool shift);

// F11, or Alt (without Ctrl: Ctrl with Alt is AltGr) with either Enter.
constexpr bool IsFullScreenChord(bool f11, bool enter, bool alt, bool ctrl) {
  return f11 || (enter && alt && !ctrl);
}

// Ctrl with a letter of either case types its control code (Ctrl+A = 1);
// nothing for any other character.
std::optional<Key> CtrlLetterKey(char letter, uint8_t scan);

}  // namespace bj::platform
