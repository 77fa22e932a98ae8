// SPDX-License-Identifier: GPL-3.0-or-later
// The PC BIOS key codes that every backend produces: one table, written
// once, from key names (the headless key script), from characters and
// from physical keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc.h"

namespace bj::platform {

// Scan codes of the PC keyboard.
inline constexpr uint8_t kScanEscape = 0x01;
inline constexpr uint8_t kScanBackspace = 0x0E;
inline constexpr uint8_t kScanTab = 0x0F;
inline constexpr uint8_t kScanReturn = 0x1C;
inline constexpr uint8_t kScanSpace = 0x39;
inline constexpr uint8_t kScanF1 = 0x3B;  // F1..F10 follow on
inline constexpr uint8_t kScanF11 = 0x85;
inline constexpr uint8_t kScanF12 = 0x86;
inline constexpr uint8_t kScanNumLock = 0x45;
inline constexpr uint8_t kScanUp = 0x48;
inline constexpr uint8_t kScanLeft = 0x4B;
inline constexpr uint8_t kScanRight = 0x4D;
inline constexpr uint8_t kScanDown = 0x50;
inline constexpr uint8_t kScanHome = 0x47;
inline constexpr uint8_t kScanPageUp = 0x49;
inline constexpr uint8_t kScanEnd = 0x4F;
inline constexpr uint8_t kScanPageDown = 0x51;
inline constexpr uint8_t kScanInsert = 0x52;
inline constexpr uint8_t kScanDelete = 0x53;

// The scan code of the key that types this character on a US keyboard
// (0 when no key does).
uint8_t ScanCodeForCharacter(char c);

// A printable character with the scan code of its key.
Key CharacterKey(char c);

// A function key, 1..12.
Key FunctionKey(int n);

// A keypad key: digit 0..9, or '.' for the point. With Num Lock on it types
// the digit; off, the cursor key printed on it (character code 0).
Key KeypadKey(char key, bool num_lock);

// A keypad key that types the same whatever Num Lock says: '+', '-', '*',
// '/' or Enter ('\r').
Key KeypadSignKey(char sign);

// The key named in a key script: a single character, or space, return,
// backspace, escape, tab, up, down, left, right, home, end, pageup,
// pagedown, insert, delete, f1..f12, kp0..kp9, or any key by its codes in
// decimal as "ch=C scan=S".
std::optional<Key> KeyFromName(std::string_view name);

// The name a key script gives `key`, which KeyFromName reads back as the
// same key whatever Num Lock says: its own name when it has one, else its
// codes.
std::string KeyName(Key key);

}  // namespace bj::platform
