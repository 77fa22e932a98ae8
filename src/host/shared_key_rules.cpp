// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/shared_key_rules.h"
#include "host/host_names.h"

#include <array>

#include "host/usb_keys.h"
#include "platform/keymap.h"

namespace bj::host {
namespace {

struct FixedKey {
  int usb_usage;
  std::string_view dom_code;
  Key key;
};

// Each row ties both names of a key to one machine key, so the two lookups agree. A character of 0
// marks a key that only its scan code identifies.
const std::array<FixedKey, 20> kFixedKeys = {{
    {82, "ArrowUp", {0, kScanUp}},
    {81, "ArrowDown", {0, kScanDown}},
    {80, "ArrowLeft", {0, kScanLeft}},
    {79, "ArrowRight", {0, kScanRight}},
    {74, "Home", {0, kScanHome}},
    {77, "End", {0, kScanEnd}},
    {75, "PageUp", {0, kScanPageUp}},
    {78, "PageDown", {0, kScanPageDown}},
    {73, "Insert", {0, kScanInsert}},
    {76, "Delete", {0, kScanDelete}},
    {40, "Enter", {0x0D, kScanReturn}},
    {41, "Escape", {0x1B, kScanEscape}},
    {42, "Backspace", {0x08, kScanBackspace}},
    {43, "Tab", {0x09, kScanTab}},
    {44, "Space", {0x20, kScanSpace}},
    {87, "NumpadAdd", KeypadSignKey('+')},
    {86, "NumpadSubtract", KeypadSignKey('-')},
    {85, "NumpadMultiply", KeypadSignKey('*')},
    {84, "NumpadDivide", KeypadSignKey('/')},
    {88, "NumpadEnter", KeypadSignKey('\r')},
}};

std::optional<Key> Typed(const FixedKey& fixed, bool shift) {
  // Shift+Tab keeps Tab's scan code but loses its character 0x09; the other keys here ignore
  // Shift.
  if (fixed.key.scan == kScanTab && shift) return Key{0, kScanTab};
  return fixed.key;
}

}  // namespace

std::optional<Key> FixedKeyByUsbUsage(int usage, bool shift) {
  for (const FixedKey& fixed : kFixedKeys) {
    if (fixed.usb_usage == usage) return Typed(fixed, shift);
  }
  return std::nullopt;
}

std::optional<Key> FixedKeyByDomCode(std::string_view code, bool shift) {
  for (const FixedKey& fixed : kFixedKeys) {
    if (fixed.dom_code == code) return Typed(fixed, shift);
  }
  return std::nullopt;
}

std::optional<Key> CtrlLetterKey(char letter, uint8_t scan) {
  // Setting bit 0x20 folds capitals to small letters: 'C' (0x43) becomes 'c' (0x63) and yields
  // character 3. No non-letter folds into a to z.
  const char lower = static_cast<char>(letter | 0x20);
  if (lower < 'a' || lower > 'z') return std::nullopt;
  return Key{static_cast<uint8_t>(lower - 'a' + 1), scan};
}

bool IsLatinLayout(std::span<const char32_t> letter_keys) {
  std::size_t latin = 0;
  for (const char32_t typed : letter_keys) latin += (typed >= 'a' && typed <= 'z');
  // A strict majority is needed: 14 of 26 pass, 13 do not, and an empty span is not Latin.
  return 2 * latin > letter_keys.size();
}

std::optional<char> PrintedLetter(char32_t typed, int usage, bool latin_layout) {
  if (typed >= 'a' && typed <= 'z') return static_cast<char>(typed);
  if (typed >= 'A' && typed <= 'Z') return static_cast<char>(typed - 'A' + 'a');
  const char us = UsCharacterForUsbKey(usage);
  // The key's US letter stands in when the typed character is no plain letter. On a Latin layout
  // an ASCII sign such as ',' is taken at its word and gives nothing; elsewhere the position still
  // counts, as it does for characters beyond ASCII on either kind of layout.
  if (us < 'a' || us > 'z' || (typed < 0x80 && latin_layout)) return std::nullopt;
  return us;
}

// Goes by position alone, so a layout that types something else on the digit keys still gives
// digits.
std::optional<char> PrintedDigit(int usage) {
  const char us = UsCharacterForUsbKey(usage);
  if (us < '0' || us > '9') return std::nullopt;
  return us;
}

}  // namespace bj::host
