// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "backends/web/dom_keys.h"
#include "platform/keymap.h"
#include "support/every_layer.h"

namespace bj::platform {
namespace {

// Tables of browser key presses check the translation into PC keys, each a character with a scan
// code. The helpers build a press with its modifiers, Mapped adds what a layout map tells about
// the key, and one loop holds the result of TranslateDomKey against the two expectations of each
// Case. The other tests check the judgement of a whole layout as Latin or not, which Mapped takes
// as given, and the numbers that key codes stand for.
struct Case {
  const char* name;
  DomKeyPress press;
  // The state before the press, which decides what the keypad gives: Numpad8 types '8' when it is
  // on and is the up arrow when it is off.
  bool num_lock = false;
  // Empty means that nothing is typed, as for a dead key, a modifier alone or a press left to the
  // browser.
  std::optional<Key> typed;  // what reaches the type-ahead buffer
  // A row that leaves this out also checks that its press does not ask for a toggle.
  bool toggles_num_lock = false;
};

// Modifiers, repeat and the layout fields keep their defaults, so this is a press without a layout
// map, where `key` has to tell the character.
DomKeyPress Press(const char* code, const char* key) {
  return {.code = code, .key = key};
}
// Only the flag is added: `key` must already be the shifted character, as a browser reports it.
// Shift and 2 on a US keyboard is therefore Shift("Digit2", "@").
DomKeyPress Shift(const char* code, const char* key) {
  return {.code = code, .key = key, .shift = true};
}
// `key` stays the letter, and the translation has to make the control code from its place in the
// alphabet: C is the third letter and gives 0x03, Z the 26th and gives 0x1A. A digit has no such
// code and types nothing.
DomKeyPress Ctrl(const char* code, const char* key) {
  return {.code = code, .key = key, .ctrl = true};
}
// Alt without Ctrl belongs to the browser or the page, so the rows built with this expect no key,
// whatever the script of the letter.
DomKeyPress Alt(const char* code, const char* key) {
  return {.code = code, .key = key, .alt = true};
}
// AltGr arrives as Ctrl and Alt together, as on Windows. The pair must be told apart from either
// flag alone, or AltGr with Q on a layout that has "@" there would be lost as a control code or a
// browser shortcut.
DomKeyPress AltGr(const char* code, const char* key) {
  return {.code = code, .key = key, .ctrl = true, .alt = true};
}
// Repeats matter differently by key: a held letter is typed again, but a held Num Lock must not
// toggle again or it would flicker between its two states.
DomKeyPress Repeat(const char* code, const char* key) {
  return {.code = code, .key = key, .repeat = true};
}
// A press on a layout the browser tells (its layout map): `base` is what
// that layout puts on the key without Shift.
DomKeyPress Mapped(DomKeyPress press, const char* base, bool latin) {
  // The press comes by value, so this can wrap any helper above and keep its modifiers. `base` is
  // the unshifted character even when Shift is down: the Greek Q row with Shift has the key ":"
  // and the base ";".
  press.base = base;
  // The verdict changes what a letter key gives. KeyQ typing ";" becomes 'q' where the layout is
  // of another script, while KeyQ typing "a" on a Latin layout stays 'a'.
  press.latin_layout = latin;
  return press;
}
// Names for the last argument of Mapped, so that a row tells the kind of layout and not a bare
// true or false.
constexpr bool kLatin = true, kOtherScript = false;

// A row holds its name, the press, Num Lock before it, the key expected and, where it matters, the
// toggle. The scan code follows the physical key and the character follows the layout, so KeyQ
// keeps 0x10 whether it types 'q', 'a' or '@'. Keys that have no character carry 0 in its place.
// Where the code is empty or unknown, the scan code is that of the US key for the character: '7'
// gives 0x08 and '/' gives 0x35.
TEST(DomKeys, TranslatesPresses) {
  const std::vector<Case> cases = {
      {"letter", Press("KeyQ", "q"), false, Key{'q', 0x10}},
      {"shifted letter", Shift("KeyQ", "Q"), false, Key{'Q', 0x10}},
      // AZERTY: the key at the US "Q" types "a"; its scan code stays 0x10.
      {"layout letter", Press("KeyQ", "a"), false, Key{'a', 0x10}},
      // AZERTY's digit row types & and é without Shift: the child pressing
      // the key printed 1 gets 1.
      {"layout digit row", Press("Digit1", "&"), false, Key{'1', 0x02}},
      {"layout digit row typing a letter", Press("Digit2", "\xc3\xa9"), false, Key{'2', 0x03}},
      {"AltGr digit takes the layout's character", AltGr("Digit0", "@"), false, Key{'@', 0x0B}},
      {"layout digit row with shift", Shift("Digit1", "1"), false, Key{'1', 0x02}},
      {"US shifted digit", Shift("Digit2", "@"), false, Key{'@', 0x03}},
      {"punctuation", Press("Slash", "/"), false, Key{'/', 0x35}},
      {"key beside left shift", Press("IntlBackslash", "<"), false, Key{'<', 0x56}},
      {"AltGr takes the layout's character", AltGr("KeyQ", "@"), false, Key{'@', 0x10}},
      {"alt letter is the browser's", Alt("KeyF", "f"), false, std::nullopt},
      {"ctrl letter", Ctrl("KeyC", "c"), false, Key{0x03, 0x2E}},
      {"ctrl capital", Ctrl("KeyZ", "Z"), false, Key{0x1A, 0x2C}},
      {"ctrl digit", Ctrl("Digit2", "2"), false, std::nullopt},
      {"dead key", Press("BracketLeft", "Dead"), false, std::nullopt},
      {"non-ASCII character", Press("Semicolon", "\xc3\xb6"), false, std::nullopt},
      // Russian, Greek, Arabic: the key printed A beside its own letter.
      {"Cyrillic letter", Press("KeyA", "\xd1\x84"), false, Key{'a', 0x1E}},
      {"Cyrillic capital", Shift("KeyA", "\xd0\xa4"), false, Key{'A', 0x1E}},
      {"Cyrillic capital with caps lock", Press("KeyZ", "\xd0\xaf"), false, Key{'Z', 0x2C}},
      {"Greek letter", Press("KeyM", "\xce\xbc"), false, Key{'m', 0x32}},
      {"Greek capital", Shift("KeyM", "\xce\x9c"), false, Key{'M', 0x32}},
      {"Arabic letter", Press("KeyA", "\xd8\xb4"), false, Key{'a', 0x1E}},
      {"Arabic letter with shift", Shift("KeyA", "\xd9\x90"), false, Key{'A', 0x1E}},
      {"ctrl with a Cyrillic letter", Ctrl("KeyC", "\xd1\x81"), false, Key{0x03, 0x2E}},
      {"alt with a Cyrillic letter is the browser's", Alt("KeyF", "\xd0\xb0"), false, std::nullopt},
      {"Cyrillic letter beside the letter keys", Press("Comma", "\xd0\xb1"), false, std::nullopt},
      {"Cyrillic layout's punctuation", Press("Slash", "."), false, Key{'.', 0x35}},
      {"a character that is no letter", Press("KeyQ", "\xe2\x82\xac\x20"), false, std::nullopt},
      // Without a layout map the key's character decides: the Greek
      // layout's ";" at Q stays ";", an Arabic key's Shift punctuation too.
      {"Greek Q without a map", Press("KeyQ", ";"), false, Key{';', 0x10}},
      {"Arabic shifted punctuation without a map", Shift("KeyF", "["), false, Key{'[', 0x21}},
      // With one, letter keys follow the layout as in the window.
      {"Greek Q", Mapped(Press("KeyQ", ";"), ";", kOtherScript), false, Key{'q', 0x10}},
      {"Greek Q with shift", Mapped(Shift("KeyQ", ":"), ";", kOtherScript), false, Key{'Q', 0x10}},
      {"Greek letter mapped", Mapped(Press("KeyW", "\xcf\x82"), "\xcf\x82", kOtherScript), false,
       Key{'w', 0x11}},
      {"Greek capital mapped", Mapped(Shift("KeyM", "\xce\x9c"), "\xce\xbc", kOtherScript), false,
       Key{'M', 0x32}},
      {"Arabic letter with shift giving punctuation",
       Mapped(Shift("KeyF", "["), "\xd8\xa8", kOtherScript), false, Key{'F', 0x21}},
      {"Arabic letter mapped", Mapped(Press("KeyF", "\xd8\xa8"), "\xd8\xa8", kOtherScript), false,
       Key{'f', 0x21}},
      {"ctrl with a mapped Cyrillic letter",
       Mapped(Ctrl("KeyC", "\xd1\x81"), "\xd1\x81", kOtherScript), false, Key{0x03, 0x2E}},
      {"other script's punctuation key stays", Mapped(Press("Slash", "."), ".", kOtherScript),
       false, Key{'.', 0x35}},
      {"AZERTY A at KeyQ", Mapped(Press("KeyQ", "a"), "a", kLatin), false, Key{'a', 0x10}},
      {"AZERTY A with shift", Mapped(Shift("KeyQ", "A"), "a", kLatin), false, Key{'A', 0x10}},
      {"AZERTY M beside L", Mapped(Press("Semicolon", "m"), "m", kLatin), false, Key{'m', 0x27}},
      {"AZERTY digit row mapped", Mapped(Press("Digit1", "&"), "&", kLatin), false, Key{'1', 0x02}},
      {"AZERTY shifted digit row mapped", Mapped(Shift("Digit1", "1"), "&", kLatin), false,
       Key{'1', 0x02}},
      {"AltGr keeps the layout's character", Mapped(AltGr("KeyQ", "@"), "q", kLatin), false,
       Key{'@', 0x10}},
      {"US letter mapped", Mapped(Press("KeyA", "a"), "a", kLatin), false, Key{'a', 0x1E}},
      {"US punctuation mapped", Mapped(Shift("Semicolon", ":"), ";", kLatin), false,
       Key{':', 0x27}},
      {"Latin layout's own letter", Mapped(Press("Semicolon", "\xc3\xb6"), "\xc3\xb6", kLatin),
       false, std::nullopt},
      {"held letter repeats", Repeat("KeyA", "a"), false, Key{'a', 0x1E}},
      {"return", Press("Enter", "Enter"), false, Key{0x0D, kScanReturn}},
      {"space", Press("Space", " "), false, Key{0x20, kScanSpace}},
      {"escape", Press("Escape", "Escape"), false, Key{0x1B, kScanEscape}},
      {"backspace", Press("Backspace", "Backspace"), false, Key{0x08, kScanBackspace}},
      {"tab", Press("Tab", "Tab"), false, Key{0x09, kScanTab}},
      {"shift tab", Shift("Tab", "Tab"), false, Key{0, kScanTab}},
      {"up", Press("ArrowUp", "ArrowUp"), false, Key{0, kScanUp}},
      {"down", Press("ArrowDown", "ArrowDown"), false, Key{0, kScanDown}},
      {"left", Press("ArrowLeft", "ArrowLeft"), false, Key{0, kScanLeft}},
      {"right", Press("ArrowRight", "ArrowRight"), false, Key{0, kScanRight}},
      {"delete", Press("Delete", "Delete"), false, Key{0, kScanDelete}},
      {"F1", Press("F1", "F1"), false, Key{0, kScanF1}},
      {"F10", Press("F10", "F10"), false, Key{0, 0x44}},
      {"F12", Press("F12", "F12"), false, Key{0, kScanF12}},
      {"F13 is no PC key", Press("F13", "F13"), false, std::nullopt},
      {"F11 is the page's", Press("F11", "F11"), false, std::nullopt},
      {"alt enter is the page's", Alt("Enter", "Enter"), false, std::nullopt},
      {"keypad 8 with num lock", Press("Numpad8", "8"), true, Key{'8', 0x48}},
      // The emulated Num Lock decides, whatever the browser's key says.
      {"keypad 8 without num lock", Press("Numpad8", "8"), false, Key{0, kScanUp}},
      {"keypad point without num lock", Press("NumpadDecimal", "Delete"), false,
       Key{0, kScanDelete}},
      {"keypad plus", Press("NumpadAdd", "+"), false, Key{'+', 0x4E}},
      {"keypad enter", Press("NumpadEnter", "Enter"), false, Key{0x0D, kScanReturn}},
      {"num lock", Press("NumLock", "NumLock"), false, std::nullopt, true},
      {"held num lock toggles once", Repeat("NumLock", "NumLock"), false, std::nullopt, false},
      {"modifier alone", Press("ShiftLeft", "Shift"), false, std::nullopt},
      // On-screen keyboards may send no code: the character or the key's
      // name still counts.
      {"character without a code", Press("", "7"), false, Key{'7', 0x08}},
      {"named key without a code", Press("Unidentified", "Enter"), false, Key{0x0D, kScanReturn}},
      {"character key of another layout", Press("IntlRo", "/"), false, Key{'/', 0x35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Num Lock goes in as an argument and a toggle comes back as a request, so the rows do not
    // depend on their order.
    const DomKeyResult result = TranslateDomKey(c.press, c.num_lock);
    // Both sides are optionals, so a row that expects nothing fails if a key is given, and the
    // other way round.
    EXPECT_EQ(result.key, c.typed);
    EXPECT_EQ(result.toggle_num_lock, c.toggles_num_lock);
  }
}

// One odd key does not decide: the AZERTY row has a comma and a question mark among its 26 keys
// and still counts as Latin with 24 letters, while 13 letters are too few. Where between the two
// the bound lies is not fixed by these rows.
TEST(DomKeys, JudgesLayoutMapsAsAWhole) {
  const struct {
    const char* name;
    // Places count characters, not bytes, since a Greek letter takes two bytes in UTF-8. AZERTY
    // starts with "q" because that is what its KeyA types.
    const char* letters;  // KeyA to KeyZ
    bool latin;
  } layouts[] = {
      {"US", "abcdefghijklmnopqrstuvwxyz", true},
      {"AZERTY", "qbcdefghijk,?noparstuvzxyw", true},
      // Greek: ";" at Q and "ς" at W among Greek letters.
      {"Greek",
       "\xce\xb1\xce\xb2\xcf\x88\xce\xb4\xce\xb5\xcf\x86\xce\xb3\xce\xb7\xce\xb9"
       "\xce\xbe\xce\xba\xce\xbb\xce\xbc\xce\xbd\xce\xbf\xcf\x80;\xcf\x81\xcf\x83"
       "\xcf\x84\xce\xb8\xcf\x89\xcf\x82\xcf\x87\xcf\x85\xce\xb6",
       false},
      {"half Latin is not enough", "abcdefghijklm             ", false},
      {"no letters at all", "", false},
      {"broken UTF-8 after a few letters", "abc\xff", false},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    // The empty map and the one with 0xff, a byte that UTF-8 never uses, must also come back as
    // false.
    EXPECT_EQ(IsLatinLayoutMap(layout.letters), layout.latin);
  }
}

// The numbers are the keyboard usages of the USB HID standard. Letters start at 4, so KeyZ is 4 +
// 25 = 29. Digits run from 1 to 9 and then 0, which puts Digit1 at 30 and Digit0 at 39, so the
// rows hold both ends of each run.
TEST(DomKeys, CodesFollowUsbUsageOrder) {
  struct Usage {
    const char* code;
    // 0 is the answer for a code without a number here: keypad and arrow keys, the empty code, and
    // "keya", because the case of a code counts.
    int usage;
  };
  const std::vector<Usage> usages = {
      {"KeyA", 4},
      {"KeyZ", 29},
      {"Digit1", 30},
      {"Digit0", 39},
      {"Enter", 40},
      {"Space", 44},
      {"Minus", 45},
      {"Backslash", 49},
      {"Semicolon", 51},
      {"Slash", 56},
      {"IntlBackslash", 100},
      {"Numpad1", 0},
      {"ArrowUp", 0},
      {"", 0},
      {"keya", 0},
  };
  for (const Usage& u : usages) {
    SCOPED_TRACE(u.code);
    EXPECT_EQ(UsbUsageForDomCode(u.code), u.usage);
  }
}

}  // namespace
}  // namespace bj::platform
