// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/dom_keys.h"

#include <array>

#include "platform/keymap.h"

namespace bj::platform {
namespace {

// DOM key codes of USB usages 4 (KeyA) to 56 (Slash), in usage order.
constexpr std::array<std::string_view, 53> kUsbCodes = {
    "KeyA",      "KeyB",        "KeyC",         "KeyD",      "KeyE",     "KeyF",      "KeyG",
    "KeyH",      "KeyI",        "KeyJ",         "KeyK",      "KeyL",     "KeyM",      "KeyN",
    "KeyO",      "KeyP",        "KeyQ",         "KeyR",      "KeyS",     "KeyT",      "KeyU",
    "KeyV",      "KeyW",        "KeyX",         "KeyY",      "KeyZ",     "Digit1",    "Digit2",
    "Digit3",    "Digit4",      "Digit5",       "Digit6",    "Digit7",   "Digit8",    "Digit9",
    "Digit0",    "Enter",       "Escape",       "Backspace", "Tab",      "Space",     "Minus",
    "Equal",     "BracketLeft", "BracketRight", "Backslash", "IntlHash", "Semicolon", "Quote",
    "Backquote", "Comma",       "Period",       "Slash",
};
constexpr int kUsbFirstKey = 4;
constexpr int kUsbIntlBackslash = 100;

// Keys that type the same on every layout. Their DOM `key` names are the
// same as their codes, which lets a press without a code (some on-screen
// keyboards send none) be found by its key instead.
struct FixedKey {
  std::string_view name;
  Key key;
};
const std::array<FixedKey, 20> kFixedKeys = {{
    {"ArrowUp", {0, kScanUp}},
    {"ArrowDown", {0, kScanDown}},
    {"ArrowLeft", {0, kScanLeft}},
    {"ArrowRight", {0, kScanRight}},
    {"Home", {0, kScanHome}},
    {"End", {0, kScanEnd}},
    {"PageUp", {0, kScanPageUp}},
    {"PageDown", {0, kScanPageDown}},
    {"Insert", {0, kScanInsert}},
    {"Delete", {0, kScanDelete}},
    {"Enter", {0x0D, kScanReturn}},
    {"Escape", {0x1B, kScanEscape}},
    {"Backspace", {0x08, kScanBackspace}},
    {"Tab", {0x09, kScanTab}},
    {"NumpadAdd", KeypadSignKey('+')},
    {"NumpadSubtract", KeypadSignKey('-')},
    {"NumpadMultiply", KeypadSignKey('*')},
    {"NumpadDivide", KeypadSignKey('/')},
    {"NumpadEnter", KeypadSignKey('\r')},
    {"Space", {0x20, kScanSpace}},
}};

std::optional<Key> FixedKeyNamed(std::string_view name, bool shift) {
  for (const FixedKey& fixed : kFixedKeys) {
    if (fixed.name != name) continue;
    if (name == "Tab" && shift) return Key{0, kScanTab};  // Shift+Tab types no character
    return fixed.key;
  }
  return std::nullopt;
}

// "F1" .. "F12".
std::optional<Key> FunctionKeyNamed(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return std::nullopt;
  int n = 0;
  for (const char c : name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 12) return std::nullopt;
  return FunctionKey(n);
}

// "Numpad0" .. "Numpad9" and "NumpadDecimal": digits and the point, which
// follow Num Lock.
std::optional<Key> KeypadDigitNamed(std::string_view code, bool num_lock) {
  if (code == "NumpadDecimal") return KeypadKey('.', num_lock);
  constexpr std::string_view kPrefix = "Numpad";
  if (code.size() != kPrefix.size() + 1 || code.substr(0, kPrefix.size()) != kPrefix) {
    return std::nullopt;
  }
  const char digit = code.back();
  if (digit < '0' || digit > '9') return std::nullopt;
  return KeypadKey(digit, num_lock);
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

int UsbUsageForDomCode(std::string_view code) {
  if (code == "IntlBackslash") return kUsbIntlBackslash;
  for (std::size_t i = 0; i < kUsbCodes.size(); ++i) {
    if (kUsbCodes[i] == code) return kUsbFirstKey + static_cast<int>(i);
  }
  return 0;
}

DomKeyResult TranslateDomKey(const DomKeyPress& press, bool num_lock) {
  DomKeyResult result;
  const bool alt_only = press.alt && !press.ctrl;
  const bool ctrl_only = press.ctrl && !press.alt;
  const bool enter = press.code == "Enter" || press.code == "NumpadEnter";
  if (press.code == "F11" || (enter && alt_only)) return result;  // the page's full screen
  if (press.code == "NumLock") {
    result.toggle_num_lock = !press.repeat;
    return result;
  }
  if ((result.key = FixedKeyNamed(press.code, press.shift))) return result;
  if ((result.key = FunctionKeyNamed(press.code))) return result;
  if ((result.key = KeypadDigitNamed(press.code, num_lock))) return result;
  const bool no_code = press.code.empty() || press.code == "Unidentified";
  if (no_code && (result.key = FixedKeyNamed(press.key, press.shift))) return result;

  // A character key: the layout's character with the scan code of the
  // physical key.
  if (press.key.size() != 1 || alt_only) return result;
  const char c = press.key[0];
  if (c < 0x20 || c > 0x7E) return result;
  const uint8_t scan = ScanCodeForUsbKey(UsbUsageForDomCode(press.code));
  if (ctrl_only) {
    // Ctrl+A = 1 ...; Ctrl with anything else types nothing.
    if (IsLetter(c)) result.key = Key{static_cast<uint8_t>((c | 0x20) - 'a' + 1), scan};
    return result;
  }
  result.key = Key{static_cast<uint8_t>(c), scan != 0 ? scan : ScanCodeForCharacter(c)};
  return result;
}

}  // namespace bj::platform
