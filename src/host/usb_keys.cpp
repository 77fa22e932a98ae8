// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/usb_keys.h"
#include "host/host_names.h"

#include <array>
#include <string_view>

#include "platform/keymap.h"

namespace bj::host {
namespace {

// The US characters of USB usages 4 (A) to 56 (slash). Usages 40 to 44
// (Return, Escape, Backspace, Tab, Space) stand here as spaces and get
// their scan codes from their own table; 50 is the key left of Return on
// keyboards with a large Return, at the backslash's place.
constexpr std::string_view kUsbCharacters =
    "abcdefghijklmnopqrstuvwxyz"
    "1234567890"
    "     "
    "-=[]\\\\;'`,./";
constexpr int kUsbFirstCharacterKey = 4;
constexpr int kUsbReturn = 40;
constexpr int kUsbNonUsBackslash = 100;

}  // namespace

uint8_t ScanCodeForUsbKey(int usage) {
  static constexpr std::array<uint8_t, 5> kControlKeys = {kScanReturn, kScanEscape, kScanBackspace,
                                                          kScanTab, kScanSpace};
  if (usage >= kUsbReturn && usage < kUsbReturn + 5) return kControlKeys[usage - kUsbReturn];
  if (usage == kUsbNonUsBackslash) return 0x56;
  const char c = UsCharacterForUsbKey(usage);
  return c != 0 ? ScanCodeForCharacter(c) : 0;
}

char UsCharacterForUsbKey(int usage) {
  const int index = usage - kUsbFirstCharacterKey;
  if (index < 0 || index >= static_cast<int>(kUsbCharacters.size())) return 0;
  const char c = kUsbCharacters[index];
  return c != ' ' ? c : 0;
}

}  // namespace bj::host
