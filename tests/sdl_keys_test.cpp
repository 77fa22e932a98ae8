// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "backends/sdl/sdl_keys.h"
#include "support/every_layer.h"

namespace bj::platform {
namespace {

// Feeds tables of key presses and typed text to SdlKeyTranslator and compares what comes out: keys
// for the type-ahead buffer, full-screen and Num Lock toggles, and pictures asked for. The inputs
// of a case go in order to one translator, because a press can leave its character to the text
// that follows; the two then yield one key, with the text's character and the press's scan code. A
// second table first teaches the translator the keycodes of a layout's letter keys, then checks
// both the key a press gives and the letter the key stands for.
struct Text {
  std::string utf8;
};
using Input = std::variant<SdlKeyPress, Text>;

// The table fills these fields by position, so their order matters. A case that ends after `typed`
// expects no toggles and no picture, while one that expects a picture must first spell out both
// toggle counts as 0.
struct Case {
  const char* name;
  std::vector<Input> inputs;  // in the order SDL delivers them
  // Handed to Press for the whole case. A toggle the translator reports is only counted and does
  // not change this value for the presses after it.
  bool num_lock = false;
  std::vector<Key> typed;  // what reaches the type-ahead buffer
  int fullscreen_toggles = 0;
  int num_lock_toggles = 0;
  const char* kept = "";  // the pictures asked for: 's' saved, 'p' printed
};

// The final false marks a first press, as opposed to the repeats SDL sends while a key is held.
// Modifiers are a bit mask, so a case can join several with `|`.
SdlKeyPress Press(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod = KMOD_NONE) {
  return {scancode, keycode, mod, false};
}
// Same as Press but flagged as a repeat. The flag matters in both directions: a held letter or
// digit types again, while a held F11, Num Lock or Ctrl+S must count once.
SdlKeyPress Repeat(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod = KMOD_NONE) {
  return {scancode, keycode, mod, true};
}
// The keycode is left unknown, so a keypad case can pass only if the translation goes by the scan
// code and the Num Lock argument.
SdlKeyPress Keypad(SDL_Scancode scancode) {
  return {scancode, SDLK_UNKNOWN, KMOD_NONE, false};
}

// Covers the choice between the key's place, its keycode and the text. For a letter the press
// alone is enough, and text after it must not type a second key: Q then "q" gives one 'q'. For US
// Shift+2 the character comes from the text: the press brings 0x03, "@" completes it, and the
// result is {'@', 0x03}.
TEST(SdlKeys, TranslatesPressesAndText) {
  // Expected keys are written as character, then scan code. The scan code follows the place on the
  // keyboard, so 0x10 stands beside 'q', 'a' and '@' alike. A character of 0 means the key has
  // none and is told by its scan code, as the arrows are. Ctrl with a letter gives the letter's
  // number in the alphabet: C is the third, hence 0x03.
  const std::vector<Case> cases = {
      {"letter", {Press(SDL_SCANCODE_Q, SDLK_q), Text{"q"}}, false, {{'q', 0x10}}},
      {"shifted letter",
       {Press(SDL_SCANCODE_Q, SDLK_q, KMOD_LSHIFT), Text{"Q"}},
       false,
       {{'Q', 0x10}}},
      {"caps lock letter", {Press(SDL_SCANCODE_Q, SDLK_q, KMOD_CAPS)}, false, {{'Q', 0x10}}},
      {"shift undoes caps lock",
       {Press(SDL_SCANCODE_Q, SDLK_q, KMOD_CAPS | KMOD_RSHIFT)},
       false,
       {{'q', 0x10}}},
      // AZERTY: the key at the US "Q" types "a"; its scan code stays 0x10.
      {"layout letter", {Press(SDL_SCANCODE_Q, SDLK_a), Text{"a"}}, false, {{'a', 0x10}}},
      {"layout letter with shift",
       {Press(SDL_SCANCODE_Q, SDLK_a, KMOD_SHIFT)},
       false,
       {{'A', 0x10}}},
      // AZERTY digit row: SDL names the key by its digit, the text is "&"
      // unshifted and "1" with Shift. The child pressing 1 gets 1 either way.
      {"layout digit row", {Press(SDL_SCANCODE_1, SDLK_1), Text{"&"}}, false, {{'1', 0x02}}},
      {"layout digit row with shift",
       {Press(SDL_SCANCODE_1, SDLK_1, KMOD_SHIFT), Text{"1"}},
       false,
       {{'1', 0x02}}},
      {"layout digit row typing a letter",
       {Press(SDL_SCANCODE_2, 0xE9), Text{"\xc3\xa9"}},
       false,
       {{'2', 0x03}}},
      {"AltGr digit takes the layout's text",
       {Press(SDL_SCANCODE_0, SDLK_0, KMOD_RALT | KMOD_MODE), Text{"@"}},
       false,
       {{'@', 0x0B}}},
      {"US shifted digit",
       {Press(SDL_SCANCODE_2, SDLK_2, KMOD_SHIFT), Text{"@"}},
       false,
       {{'@', 0x03}}},
      // German: the key at the US ";" types "ö".
      {"non-ASCII text types nothing",
       {Press(SDL_SCANCODE_SEMICOLON, 0xF6), Text{"\xc3\xb6"}},
       false,
       {}},
      // Russian, Ukrainian, Greek, Arabic: the key printed A beside its own
      // letter types a Cyrillic, Greek or Arabic letter; the child gets A.
      {"Cyrillic letter key",
       {Press(SDL_SCANCODE_A, 0x444), Text{"\xd1\x84"}},
       false,
       {{'a', 0x1E}}},
      {"Cyrillic letter key with shift",
       {Press(SDL_SCANCODE_A, 0x444, KMOD_LSHIFT), Text{"\xd0\xa4"}},
       false,
       {{'A', 0x1E}}},
      {"Cyrillic letter key with caps lock",
       {Press(SDL_SCANCODE_Z, 0x44F, KMOD_CAPS)},
       false,
       {{'Z', 0x2C}}},
      {"Greek letter key", {Press(SDL_SCANCODE_M, 0x3BC), Text{"\xce\xbc"}}, false, {{'m', 0x32}}},
      {"Arabic letter key", {Press(SDL_SCANCODE_A, 0x634)}, false, {{'a', 0x1E}}},
      // Turkish: the key at the US I types a dotless i.
      {"Latin layout's own letter", {Press(SDL_SCANCODE_I, 0x131)}, false, {{'i', 0x17}}},
      {"ctrl with a Cyrillic letter key",
       {Press(SDL_SCANCODE_C, 0x441, KMOD_LCTRL)},
       false,
       {{0x03, 0x2E}}},
      {"Cyrillic punctuation keeps the layout's character",
       {Press(SDL_SCANCODE_SLASH, SDLK_PERIOD), Text{"."}},
       false,
       {{'.', 0x35}}},
      {"AltGr letter takes the layout's text",
       {Press(SDL_SCANCODE_Q, SDLK_q, KMOD_RALT), Text{"@"}},
       false,
       {{'@', 0x10}}},
      {"punctuation keys keep their scan codes",
       {Press(SDL_SCANCODE_MINUS, SDLK_MINUS), Text{"-"}, Press(SDL_SCANCODE_EQUALS, SDLK_EQUALS),
        Text{"="}, Press(SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET), Text{"["},
        Press(SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH), Text{"\\"},
        Press(SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON), Text{";"},
        Press(SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE), Text{"`"}, Press(SDL_SCANCODE_SLASH, SDLK_SLASH),
        Text{"/"}, Press(SDL_SCANCODE_0, SDLK_0), Text{"0"}},
       false,
       {{'-', 0x0C},
        {'=', 0x0D},
        {'[', 0x1A},
        {'\\', 0x2B},
        {';', 0x27},
        {'`', 0x29},
        {'/', 0x35},
        {'0', 0x0B}}},
      // German layout: the extra key beside left Shift types "<".
      {"extra key of European keyboards",
       {Press(SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS), Text{"<"}},
       false,
       {{'<', 0x56}}},
      {"ctrl letter", {Press(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL)}, false, {{0x03, 0x2E}}},
      {"ctrl digit", {Press(SDL_SCANCODE_2, SDLK_2, KMOD_LCTRL)}, false, {}},
      {"text without a press before it",
       {Press(SDL_SCANCODE_SPACE, SDLK_SPACE), Text{" "}, Text{"x"}},
       false,
       {{0x20, 0x39}}},
      {"held letter repeats",
       {Press(SDL_SCANCODE_A, SDLK_a), Repeat(SDL_SCANCODE_A, SDLK_a)},
       false,
       {{'a', 0x1E}, {'a', 0x1E}}},
      {"held digit repeats",
       {Press(SDL_SCANCODE_5, SDLK_5), Text{"5"}, Repeat(SDL_SCANCODE_5, SDLK_5), Text{"5"}},
       false,
       {{'5', 0x06}, {'5', 0x06}}},
      {"control keys",
       {Press(SDL_SCANCODE_RETURN, SDLK_RETURN), Press(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
        Press(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), Press(SDL_SCANCODE_TAB, SDLK_TAB),
        Press(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_SHIFT)},
       false,
       {{0x0D, 0x1C}, {0x08, 0x0E}, {0x1B, 0x01}, {0x09, 0x0F}, {0x00, 0x0F}}},
      {"arrows",
       {Press(SDL_SCANCODE_UP, SDLK_UP), Press(SDL_SCANCODE_DOWN, SDLK_DOWN),
        Press(SDL_SCANCODE_LEFT, SDLK_LEFT), Press(SDL_SCANCODE_RIGHT, SDLK_RIGHT)},
       false,
       {{0, 0x48}, {0, 0x50}, {0, 0x4B}, {0, 0x4D}}},
      {"function keys",
       {Press(SDL_SCANCODE_F1, SDLK_F1), Press(SDL_SCANCODE_F10, SDLK_F10),
        Press(SDL_SCANCODE_F12, SDLK_F12)},
       false,
       {{0, 0x3B}, {0, 0x44}, {0, 0x86}}},
      {"keypad with Num Lock on",
       {Keypad(SDL_SCANCODE_KP_8), Text{"8"}, Keypad(SDL_SCANCODE_KP_0),
        Keypad(SDL_SCANCODE_KP_PERIOD)},
       true,
       {{'8', 0x48}, {'0', 0x52}, {'.', 0x53}}},
      {"keypad with Num Lock off",
       {Keypad(SDL_SCANCODE_KP_8), Text{"8"}, Keypad(SDL_SCANCODE_KP_2), Keypad(SDL_SCANCODE_KP_4),
        Keypad(SDL_SCANCODE_KP_6)},
       false,
       {{0, 0x48}, {0, 0x50}, {0, 0x4B}, {0, 0x4D}}},
      {"keypad signs and Enter ignore Num Lock",
       {Keypad(SDL_SCANCODE_KP_PLUS), Keypad(SDL_SCANCODE_KP_MINUS), Keypad(SDL_SCANCODE_KP_ENTER)},
       false,
       {{'+', 0x4E}, {'-', 0x4A}, {0x0D, 0x1C}}},
      {"F11 is the window's",
       {Press(SDL_SCANCODE_F11, SDLK_F11), Repeat(SDL_SCANCODE_F11, SDLK_F11)},
       false,
       {},
       1},
      {"Alt+Enter is the window's",
       {Press(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT)},
       false,
       {},
       1},
      {"Num Lock toggles once however long it is held",
       {Press(SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR),
        Repeat(SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR)},
       false,
       {},
       0,
       1},
      {"Ctrl+S and Ctrl+P are the window's, once however long held",
       {Press(SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL), Repeat(SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL),
        Press(SDL_SCANCODE_P, SDLK_p, KMOD_RCTRL | KMOD_LSHIFT)},
       false,
       {},
       0,
       0,
       "sp"},
      // On another layout the letter counts, not the key's place.
      {"Ctrl+S by the layout's letter",
       {Press(SDL_SCANCODE_Q, SDLK_s, KMOD_LCTRL), Press(SDL_SCANCODE_S, SDLK_p, KMOD_LCTRL)},
       false,
       {},
       0,
       0,
       "sp"},
      {"Ctrl+S on a Cyrillic layout by the letter printed beside its own",
       {Press(SDL_SCANCODE_S, 0x44B, KMOD_LCTRL)},
       false,
       {},
       0,
       0,
       "s"},
      {"Ctrl with AltGr and S keeps nothing",
       {Press(SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL | KMOD_RALT)},
       false,
       {}},
      {"modifiers alone type nothing",
       {Press(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), Press(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK),
        Press(SDL_SCANCODE_LALT, SDLK_LALT)},
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new translator for each case, since it can hold a press that still waits for its text.
    // Sharing one would let the end of a case change the start of the next.
    SdlKeyTranslator translator;
    std::vector<Key> typed;
    int fullscreen = 0;
    int num_lock = 0;
    std::string kept;
    for (const Input& in : c.inputs) {
      if (const auto* press = std::get_if<SdlKeyPress>(&in)) {
        const SdlKeyResult r = translator.Press(*press, c.num_lock);
        // An empty key is a normal result: the press may be the window's, a bare modifier, or one
        // whose character comes with the text after it.
        if (r.key) typed.push_back(*r.key);
        // The flag adds 0 or 1, so the sum counts presses that asked for a toggle. F11 pressed and
        // then repeated must give 1 + 0 = 1.
        fullscreen += r.toggle_fullscreen;
        num_lock += r.toggle_num_lock;
        // Letters are appended in the order of the requests, so "sp" checks the sequence as well
        // as the number. A repeat that asked again would show up as "ssp".
        if (r.keep != PictureAsked::kNone) kept += r.keep == PictureAsked::kSave ? 's' : 'p';
      } else if (const auto key = translator.Text(std::get<Text>(in).utf8)) {
        // Text yields a key only when a press is waiting for it. After the space bar and " ", the
        // stray "x" finds none and must add nothing.
        typed.push_back(*key);
      }
    }
    // The loop below indexes c.typed by the length of typed, so the lengths have to agree first. A
    // mismatch ends the whole test, and the cases after it do not run.
    ASSERT_EQ(typed.size(), c.typed.size());
    for (std::size_t i = 0; i < typed.size(); ++i) {
      // Character and scan code are compared separately, so a failure shows which half is wrong.
      EXPECT_EQ(typed[i].ch, c.typed[i].ch) << "key " << i;
      EXPECT_EQ(typed[i].scan, c.typed[i].scan) << "key " << i;
    }
    EXPECT_EQ(fullscreen, c.fullscreen_toggles);
    EXPECT_EQ(num_lock, c.num_lock_toggles);
    EXPECT_EQ(kept, c.kept);
  }
}

// The keycodes of the letter keys' places, A to Z, as SDL reports them
// under a layout.
LetterKeycodes Layout(const char32_t (&letters)[27]) {
  LetterKeycodes keycodes{};
  // The parameter takes exactly 27 elements: 26 letters and the literal's closing zero. A string
  // with a letter missing or to spare therefore does not compile.
  for (std::size_t i = 0; i < keycodes.size(); ++i) keycodes[i] = letters[i];
  return keycodes;
}

// The same kind of press, punctuation on a letter's place, must end differently by layout: Greek
// ';' at Q becomes 'q', while AZERTY ',' at M gives no letter. One press cannot tell them apart,
// so the translator needs the whole row of keycodes.
TEST(SdlKeys, PunctuationOnALetterKeyFollowsTheLayout) {
  // The Greek layout types ';' at Q; AZERTY types ',' at M, which its key prints.
  const LetterKeycodes greek = Layout(
      U"\u03b1\u03b2\u03c8\u03b4\u03b5\u03c6\u03b3\u03b7"
      U"\u03b9\u03be\u03ba\u03bb\u03bc\u03bd\u03bf\u03c0"
      U";\u03c1\u03c3\u03c4\u03b8\u03c9\u03c2\u03c7\u03c5\u03b6");
  // Read by position: index 0 is the US A place and holds 'q', index 12 is M and holds ',', index
  // 16 is Q and holds 'a'.
  const LetterKeycodes azerty = Layout(U"qbcdefghijkl,noparstuvzxyw");
  const struct {
    const char* name;
    const LetterKeycodes* layout;  // nothing: never told
    SdlKeyPress press;
    // What the press gives by itself, as no text follows in this test. Nothing here means only
    // that the press alone typed no key.
    std::optional<Key> typed;
    // Stays lower case even where the press has Shift, because Letter is given no modifiers. A
    // digit key has no letter.
    std::optional<char> letter;
  } cases[] = {
      {"Greek Q", &greek, Press(SDL_SCANCODE_Q, SDLK_SEMICOLON), Key{'q', 0x10}, 'q'},
      {"Greek Q with shift", &greek, Press(SDL_SCANCODE_Q, SDLK_SEMICOLON, KMOD_SHIFT),
       Key{'Q', 0x10}, 'q'},
      {"AZERTY comma", &azerty, Press(SDL_SCANCODE_M, SDLK_COMMA), std::nullopt, std::nullopt},
      {"AZERTY A", &azerty, Press(SDL_SCANCODE_Q, SDLK_a), Key{'a', 0x10}, 'a'},
      {"no layout learnt", nullptr, Press(SDL_SCANCODE_M, SDLK_COMMA), std::nullopt, std::nullopt},
      {"Greek digit row", &greek, Press(SDL_SCANCODE_3, SDLK_3), Key{'3', 0x04}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SdlKeyTranslator translator;
    // Has to come before Press, which depends on what was learnt. The null case leaves the
    // translator as constructed, and ',' at M must then give no letter either.
    if (c.layout) translator.LearnLayout(*c.layout);
    // Compares optionals, so two empty ones are equal, and a key must match in full.
    EXPECT_EQ(translator.Press(c.press, false).key, c.typed);
    EXPECT_EQ(translator.Letter(c.press.scancode, c.press.keycode), c.letter);
  }
}

}  // namespace
}  // namespace bj::platform
