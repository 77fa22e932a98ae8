// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/web/dom_keys.h"
#include "backends/web/web_names.h"

#include <array>

#include "host/shared_key_rules.h"
#include "host/usb_keys.h"
#include "platform/keymap.h"

namespace bj::web {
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

// The first character of UTF-8 text, taken off its front; 0 for text
// that does not start with a whole character.
char32_t TakeCharacter(std::string_view& utf8) {
  if (utf8.empty()) return 0;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (utf8.size() < size || (lead >= 0x80 && lead < 0xC2)) return 0;
  char32_t c = size == 1 ? lead : lead & (0x3F >> (size - 1));
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(utf8[i]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  utf8.remove_prefix(size);
  return c;
}

// The one character of a key's UTF-8 name ("a", "\xd1\x84"), or 0 when
// the name is no single character ("Enter", "Dead", "").
char32_t OnlyCharacter(std::string_view utf8) {
  const char32_t c = TakeCharacter(utf8);
  return utf8.empty() ? c : 0;
}

// Whether the character a letter key made is a capital: Latin, Greek and
// Cyrillic ones are (the browser's `key` carries Shift and Caps Lock);
// scripts without capitals, such as Arabic, and the punctuation that some
// layouts put on letter keys follow Shift.
bool IsCapital(char32_t c, bool shift) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return false;
  if (c >= 0x386 && c <= 0x3AB) return true;   // Greek capitals
  if (c >= 0x3AC && c <= 0x3FF) return false;  // Greek small letters
  if (c >= 0x400 && c <= 0x42F) return true;   // Cyrillic capitals
  if (c >= 0x430 && c <= 0x45F) return false;  // Cyrillic small letters
  return shift;
}

// The letter key's Latin letter with the case the press gave it, or with
// Ctrl its control code.
Key LetterKey(char letter, char32_t typed, const DomKeyPress& press, uint8_t scan) {
  if (press.ctrl && !press.alt) return *CtrlLetterKey(letter, scan);
  const char c = IsCapital(typed, press.shift) ? static_cast<char>(letter - 'a' + 'A') : letter;
  return Key{static_cast<uint8_t>(c), scan};
}

}  // namespace

bool IsLatinLayoutMap(std::string_view letters) {
  std::array<char32_t, 26> typed{};
  for (char32_t& key : typed) {
    if (letters.empty()) break;
    key = TakeCharacter(letters);
    if (key == 0) break;  // not UTF-8: what follows counts as no letter
  }
  return IsLatinLayout(typed);
}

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
  if (IsFullScreenChord(press.code == "F11", enter, press.alt, press.ctrl)) return result;
  if (press.code == "NumLock") {
    result.toggle_num_lock = !press.repeat;
    return result;
  }
  if ((result.key = FixedKeyByDomCode(press.code, press.shift))) return result;
  if ((result.key = FunctionKeyNamed(press.code))) return result;
  if ((result.key = KeypadDigitNamed(press.code, num_lock))) return result;
  const bool no_code = press.code.empty() || press.code == "Unidentified";
  // A fixed key's DOM `key` name is the same as its code, which lets a
  // press without a code (some on-screen keyboards send none) be found by
  // its key instead.
  if (no_code && (result.key = FixedKeyByDomCode(press.key, press.shift))) return result;

  const int usage = UsbUsageForDomCode(press.code);
  const uint8_t scan = ScanCodeForUsbKey(usage);
  if (alt_only) return result;
  // The digit row gives its digits without Shift on every layout, though
  // AZERTY's types & and é there.
  if (const std::optional<char> digit = PrintedDigit(usage);
      digit && !press.shift && !press.ctrl && !press.alt) {
    result.key = Key{static_cast<uint8_t>(*digit), scan};
    return result;
  }
  const char32_t typed = OnlyCharacter(press.key);
  // With the layout known, a letter key is found by what it types without
  // Shift, as in the window: the Greek layout's ";" at Q is Q, and so is
  // an Arabic key that types punctuation with Shift. Not with AltGr,
  // which makes other characters on Latin layouts.
  if (const char32_t base = OnlyCharacter(press.base); press.latin_layout && base && !press.alt) {
    if (const std::optional<char> letter = PrintedLetter(base, usage, *press.latin_layout)) {
      result.key = LetterKey(*letter, typed, press, scan);
      return result;
    }
  }
  // A letter key of another script (Ф, α, ش) gives the Latin letter of
  // its place on a US keyboard, printed beside its own.
  if (typed >= 0x80) {
    const std::optional<char> letter = PrintedLetter(typed, usage, true);
    if (letter) result.key = LetterKey(*letter, typed, press, scan);
    return result;
  }

  // A character key: the layout's character with the scan code of the
  // physical key.
  if (press.key.size() != 1) return result;
  const char c = press.key[0];
  if (c < 0x20 || c > 0x7E) return result;
  if (ctrl_only) {
    result.key = CtrlLetterKey(c, scan);
    return result;
  }
  result.key = Key{static_cast<uint8_t>(c), scan != 0 ? scan : ScanCodeForCharacter(c)};
  return result;
}

}  // namespace bj::web
