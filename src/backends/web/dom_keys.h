// SPDX-License-Identifier: GPL-3.0-or-later
// Browser key presses into PC BIOS keys, from the fields of a DOM
// KeyboardEvent: `code` names the physical key (its scan code), `key` the
// character the user's layout made of it. Latin letters and digits follow
// the layout; on a layout of another script a letter key gives the Latin
// letter of its place on a US keyboard. Where the browser tells the whole
// layout (its keyboard layout map), a letter key is judged as the window
// judges it, by what it types without Shift on a layout that is Latin or
// not; else by the character it made. Plain strings and flags, no browser
// types, so tests can feed it presses directly.
#pragma once

#include <optional>
#include <string_view>

#include "backends/web/web_names.h"
#include "platform/pc.h"

namespace bj::web {

struct DomKeyPress {
  std::string_view code;  // KeyboardEvent.code, e.g. "KeyA", "Digit1", "ArrowUp"
  std::string_view key;   // KeyboardEvent.key, e.g. "a", "@", "Enter", "Dead"
  bool ctrl = false;
  bool alt = false;  // Ctrl and Alt together stand for AltGr
  bool shift = false;
  bool repeat = false;
  // What the layout puts on this key without Shift, from the browser's
  // layout map ("a" at KeyQ on AZERTY, ";" on the Greek one), and whether
  // that layout is a Latin one; both unknown where the browser has no map.
  std::string_view base = {};
  std::optional<bool> latin_layout = std::nullopt;
};

// What one press asks for. The page keeps F11 and Alt+Enter (full
// screen) for itself; Num Lock switches the emulated Num Lock.
struct DomKeyResult {
  std::optional<Key> key;  // a key for the type-ahead buffer
  bool toggle_num_lock = false;
};

// The USB HID usage of the physical key named by `code` for the character
// keys (4 = KeyA ... 56 = Slash, 100 = IntlBackslash) and Return, Escape,
// Backspace, Tab and Space; 0 for any other code.
int UsbUsageForDomCode(std::string_view code);

// Whether the layout of a browser's layout map is a Latin one:
// `letters` holds what it puts on KeyA to KeyZ, one character each
// (UTF-8), a space for a key it puts nothing on.
bool IsLatinLayoutMap(std::string_view letters);

// A keydown (repeats included, as the BIOS repeats held keys too).
// num_lock is the emulated Num Lock, which decides what the keypad types.
DomKeyResult TranslateDomKey(const DomKeyPress& press, bool num_lock);

}  // namespace bj::web
