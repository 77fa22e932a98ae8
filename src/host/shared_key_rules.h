// SPDX-License-Identifier: GPL-3.0-or-later
// The key rules that the window and the page share, written once: the
// keys that type the same on every layout (found by their physical key,
// as a USB usage, which SDL's scan codes are, or as a DOM code), the
// full-screen chord that the window and the page keep for themselves,
// Ctrl with a letter, and the Latin letters and digits that a child
// expects from the keys of any country's keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "host/host_names.h"
#include "platform/pc.h"

namespace bj::host {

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

// Whether a layout is a Latin one, judged over the whole layout: whether
// most of its letter keys (the places of the US A to Z) type a Latin
// letter without Shift. `letter_keys` holds what each of them types, as a
// Unicode code point (0 for nothing).
bool IsLatinLayout(std::span<const char32_t> letter_keys);

// The letter, in lower case, that a letter key gives the program. `typed`
// is the character the layout puts on the key without Shift (a Unicode
// code point), `usage` the key's place as a USB usage. A Latin letter is
// taken as the layout types it (AZERTY's A is A). Where the layout puts
// another script's letter (Cyrillic, Greek, Arabic), or anything at all
// on a layout whose letter keys type no Latin letters (the Greek one has
// ';' at Q), the key gives the Latin letter of its place on a US
// keyboard, which those keyboards print beside their own. Nothing for a
// key that is no letter key.
std::optional<char> PrintedLetter(char32_t typed, int usage, bool latin_layout);

// The digit printed on a key of the digit row, which it gives without
// Shift whatever the layout types there: AZERTY's "&" key is 1. Nothing
// for any other key.
std::optional<char> PrintedDigit(int usage);

}  // namespace bj::host
