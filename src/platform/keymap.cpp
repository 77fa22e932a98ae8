// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keymap.h"

#include <array>
#include <cstring>

namespace bj::platform {
namespace {

// Unshifted and shifted characters of each scan code on a US keyboard.
struct KeyRow {
  uint8_t scan;
  char plain;
  char shifted;
};

constexpr std::array<KeyRow, 47> kUsLayout = {{
    {0x02, '1', '!'}, {0x03, '2', '@'},  {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'},  {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'},  {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'},
    {0x13, 'r', 'R'}, {0x14, 't', 'T'},  {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'},
    {0x18, 'o', 'O'}, {0x19, 'p', 'P'},  {0x1A, '[', '{'}, {0x1B, ']', '}'}, {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'}, {0x20, 'd', 'D'},  {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'},  {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'},
    {0x29, '`', '~'}, {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'}, {0x30, 'b', 'B'},  {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'},
    {0x34, '.', '>'}, {0x35, '/', '?'},
}};

// Keypad scan codes for 0..9 and the point, and the cursor keys they
// stand for with Num Lock off.
constexpr std::array<uint8_t, 10> kKeypadDigitScan = {0x52, 0x4F, 0x50, 0x51, 0x4B,
                                                      0x4C, 0x4D, 0x47, 0x48, 0x49};
constexpr uint8_t kKeypadPointScan = 0x53;

// The keys that key scripts name by a word, for reading and for writing.
struct NamedKey {
  const char* name;
  Key key;
};
// Both directions use this table: KeyFromName looks up the word and KeyName the key, so one entry
// added here is both read and written. The cursor and editing keys carry character 0 and are told
// apart by scan code alone.
constexpr std::array<NamedKey, 15> kNamedKeys = {{
    {"space", {0x20, kScanSpace}},
    {"return", {0x0D, kScanReturn}},
    {"backspace", {0x08, kScanBackspace}},
    {"escape", {0x1B, kScanEscape}},
    {"tab", {0x09, kScanTab}},
    {"up", {0, kScanUp}},
    {"down", {0, kScanDown}},
    {"left", {0, kScanLeft}},
    {"right", {0, kScanRight}},
    {"home", {0, kScanHome}},
    {"end", {0, kScanEnd}},
    {"pageup", {0, kScanPageUp}},
    {"pagedown", {0, kScanPageDown}},
    {"insert", {0, kScanInsert}},
    {"delete", {0, kScanDelete}},
}};

// A key with no name of its own: "ch=C scan=S".
constexpr std::string_view kCodesPrefix = "ch=";
constexpr std::string_view kScanField = " scan=";

// A decimal number of one to three digits, at most `high`.
std::optional<int> Decimal(std::string_view digits, int high) {
  // The length limit comes before the loop, so n cannot pass 999 and the sum cannot overflow.
  // Leading zeros are accepted: "007" gives 7.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > high) return std::nullopt;
  return n;
}

}  // namespace

uint8_t ScanCodeForCharacter(char c) {
  // Space has no row in kUsLayout, so it is answered before the search.
  if (c == ' ') return kScanSpace;
  for (const KeyRow& row : kUsLayout) {
    if (row.plain == c || row.shifted == c) return row.scan;
  }
  // 0 means that no US key types the character; CharacterKey still returns the character, with
  // scan code 0.
  return 0;
}

Key CharacterKey(char c) {
  return {static_cast<uint8_t>(c), ScanCodeForCharacter(c)};
}

Key FunctionKey(int n) {
  // F11 and F12 have their own constants, outside the run that counts up from kScanF1. n must be 1
  // to 12; it is not checked here, so KeyFromName checks it first.
  if (n == 11) return {0, kScanF11};
  if (n == 12) return {0, kScanF12};
  return {0, static_cast<uint8_t>(kScanF1 + n - 1)};
}

Key KeypadKey(char key, bool num_lock) {
  // Anything but the point is taken for a digit, so the caller must pass '0' to '9' or '.'. For
  // example '7' picks entry 7, scan code 0x47.
  const uint8_t scan = key == '.' ? kKeypadPointScan : kKeypadDigitScan[(key - '0') % 10];
  if (num_lock) return {static_cast<uint8_t>(key), scan};
  return {0, scan};
}

Key KeypadSignKey(char sign) {
  switch (sign) {
    case '+':
      return {'+', 0x4E};
    case '-':
      return {'-', 0x4A};
    case '*':
      return {'*', 0x37};
    case '/':
      return {'/', 0x35};
    default:
      // Every other sign gives the same key as Return, character and scan code alike.
      return {0x0D, kScanReturn};
  }
}

std::optional<Key> KeyFromName(std::string_view name) {
  // One-character names are settled first, so "f" is the letter and never the start of a function
  // key. Only printable ASCII passes.
  if (name.size() == 1) {
    const char c = name[0];
    if (c < 0x20 || c > 0x7E) return std::nullopt;
    return CharacterKey(c);
  }
  for (const NamedKey& n : kNamedKeys) {
    if (name == n.name) return n.key;
  }
  if ((name.size() == 2 || name.size() == 3) && name[0] == 'f') {
    const std::optional<int> n = Decimal(name.substr(1), 12);
    if (n && *n >= 1) return FunctionKey(*n);
    return std::nullopt;
  }
  if (name.size() == 3 && name.substr(0, 2) == "kp" && name[2] >= '0' && name[2] <= '9') {
    // The script names keypad digits as typed with Num Lock on; the
    // headless runner turns them into cursor keys when Num Lock is off.
    return KeypadKey(name[2], true);
  }
  if (name.starts_with(kCodesPrefix)) {
    const std::string_view codes = name.substr(kCodesPrefix.size());
    // Exactly one space must stand before "scan=", as KeyName writes it: "ch=0 scan=72". The 255
    // limit on both numbers keeps the casts below from cutting anything off.
    const std::size_t gap = codes.find(kScanField);
    if (gap == std::string_view::npos) return std::nullopt;
    const std::optional<int> ch = Decimal(codes.substr(0, gap), 255);
    const std::optional<int> scan = Decimal(codes.substr(gap + kScanField.size()), 255);
    if (!ch || !scan) return std::nullopt;
    return Key{static_cast<uint8_t>(*ch), static_cast<uint8_t>(*scan)};
  }
  return std::nullopt;
}

std::string KeyName(Key key) {
  // The scan code must match too, or a keypad digit would read back as the one on the main row:
  // keypad 7 with Num Lock on is written "ch=55 scan=71", not "7". Space is left out here so that
  // it gets its word from kNamedKeys.
  if (key.ch > 0x20 && key.ch <= 0x7E && CharacterKey(static_cast<char>(key.ch)) == key) {
    return std::string(1, static_cast<char>(key.ch));
  }
  for (const NamedKey& n : kNamedKeys) {
    if (n.key == key) return n.name;
  }
  for (int n = 1; n <= 12; ++n) {
    if (FunctionKey(n) == key) return "f" + std::to_string(n);
  }
  // Any key left over still has a spelling that KeyFromName turns back into the same two codes.
  return std::string(kCodesPrefix) + std::to_string(key.ch) + std::string(kScanField) +
         std::to_string(key.scan);
}

}  // namespace bj::platform
