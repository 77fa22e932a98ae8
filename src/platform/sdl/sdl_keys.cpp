// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_keys.h"

#include "platform/keymap.h"

namespace bj::platform {
namespace {

// Turns SDL key presses into character and scan code pairs for the machine. Press deals with the
// host's own keys first, then keys with a fixed meaning, then letters; a key whose character
// depends on the layout leaves its scan code in awaiting_text_, and Text completes it. Press must
// therefore run before the text event of the same key.
constexpr uint16_t kAltKeys = KMOD_ALT | KMOD_MODE;

// Keys that type nothing: the arrows, the editing block, F1..F12.
std::optional<Key> ExtendedKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP:
      return Key{0, kScanUp};
    case SDL_SCANCODE_DOWN:
      return Key{0, kScanDown};
    case SDL_SCANCODE_LEFT:
      return Key{0, kScanLeft};
    case SDL_SCANCODE_RIGHT:
      return Key{0, kScanRight};
    case SDL_SCANCODE_HOME:
      return Key{0, kScanHome};
    case SDL_SCANCODE_END:
      return Key{0, kScanEnd};
    case SDL_SCANCODE_PAGEUP:
      return Key{0, kScanPageUp};
    case SDL_SCANCODE_PAGEDOWN:
      return Key{0, kScanPageDown};
    case SDL_SCANCODE_INSERT:
      return Key{0, kScanInsert};
    case SDL_SCANCODE_DELETE:
      return Key{0, kScanDelete};
    default:
      break;
  }
  // F11 does not get this far from Press, which takes it for full screen.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return FunctionKey(scancode - SDL_SCANCODE_F1 + 1);
  }
  return std::nullopt;
}

// The keypad: digits and the point depend on Num Lock, the signs and
// Enter do not.
std::optional<Key> KeypadPress(SDL_Scancode scancode, bool num_lock) {
  // SDL numbers keypad 1 to 9 in a row with 0 after them, so 0 needs its own case below.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return KeypadKey(static_cast<char>('1' + (scancode - SDL_SCANCODE_KP_1)), num_lock);
  }
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return KeypadKey('0', num_lock);
    case SDL_SCANCODE_KP_PERIOD:
      return KeypadKey('.', num_lock);
    case SDL_SCANCODE_KP_PLUS:
      return KeypadSignKey('+');
    case SDL_SCANCODE_KP_MINUS:
      return KeypadSignKey('-');
    case SDL_SCANCODE_KP_MULTIPLY:
      return KeypadSignKey('*');
    case SDL_SCANCODE_KP_DIVIDE:
      return KeypadSignKey('/');
    case SDL_SCANCODE_KP_ENTER:
      return KeypadSignKey('\r');
    default:
      return std::nullopt;
  }
}

// Return, Escape, Backspace, Tab and Space type their control codes
// whatever the layout.
std::optional<Key> ControlKey(SDL_Scancode scancode, uint16_t mod) {
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
      return Key{0x0D, kScanReturn};
    case SDL_SCANCODE_ESCAPE:
      return Key{0x1B, kScanEscape};
    case SDL_SCANCODE_BACKSPACE:
      return Key{0x08, kScanBackspace};
    case SDL_SCANCODE_TAB:
      // Shift+Tab has no character, so only the scan code tells it.
      return Key{static_cast<uint8_t>(mod & KMOD_SHIFT ? 0 : 0x09), kScanTab};
    case SDL_SCANCODE_SPACE:
      return Key{0x20, kScanSpace};
    default:
      return std::nullopt;
  }
}

}  // namespace

SdlKeyResult SdlKeyTranslator::Press(const SdlKeyPress& press, bool num_lock) {
  // A scan code left from an earlier press must not be paired with this key's text.
  awaiting_text_.reset();
  SdlKeyResult result;
  const bool alt = press.mod & kAltKeys;
  const bool ctrl = press.mod & KMOD_CTRL;
  const bool enter =
      press.scancode == SDL_SCANCODE_RETURN || press.scancode == SDL_SCANCODE_KP_ENTER;
  // KMOD_MODE alone does not count as Alt here, so with it Enter still types.
  if (press.scancode == SDL_SCANCODE_F11 || (enter && (press.mod & KMOD_ALT))) {
    // Repeats of a held key are swallowed, or the mode would flip back and forth.
    result.toggle_fullscreen = !press.repeat;
    return result;
  }
  if (press.scancode == SDL_SCANCODE_NUMLOCKCLEAR) {
    result.toggle_num_lock = !press.repeat;
    return result;
  }
  // Each of these tests stores the key as well, so the first match is what is returned.
  if ((result.key = ExtendedKey(press.scancode))) return result;
  if ((result.key = KeypadPress(press.scancode, num_lock))) return result;
  if ((result.key = ControlKey(press.scancode, press.mod))) return result;

  const uint8_t scan = ScanCodeForUsbKey(press.scancode);
  const SDL_Keycode k = press.keycode;
  const bool letter = k >= SDLK_a && k <= SDLK_z;
  // Letters are settled here unless Alt or KMOD_MODE is down; then the text event decides, since a
  // layout may put another sign on the key. Ctrl with a key that is not a letter types nothing.
  if (letter && ctrl && !alt) {
    result.key = Key{static_cast<uint8_t>(k - SDLK_a + 1), scan};  // Ctrl+A = 1 ...
  } else if (letter && !alt) {
    // Shift and Caps Lock cancel out: both together give a small letter.
    const bool upper =
        static_cast<bool>(press.mod & KMOD_SHIFT) != static_cast<bool>(press.mod & KMOD_CAPS);
    result.key = Key{static_cast<uint8_t>(upper ? k - SDLK_a + 'A' : k), scan};
  } else if (k > SDLK_SPACE && (k & SDLK_SCANCODE_MASK) == 0 && !(ctrl && !alt)) {
    // A character key whose character only the layout knows (Shift+2 is
    // '@' here and '"' there): the text event that follows tells.
    awaiting_text_ = scan;
  }
  return result;
}

std::optional<Key> SdlKeyTranslator::Text(std::string_view utf8) {
  // Letters and Space were already typed by Press, so their text is dropped here rather than typed
  // twice.
  if (!awaiting_text_) return std::nullopt;
  const uint8_t scan = *awaiting_text_;
  awaiting_text_.reset();
  // Just one printable ASCII byte is accepted; an accented letter is two or more bytes in UTF-8
  // and types nothing.
  if (utf8.size() != 1 || utf8[0] < 0x21 || utf8[0] > 0x7E) return std::nullopt;
  const char c = utf8[0];
  return Key{static_cast<uint8_t>(c), scan != 0 ? scan : ScanCodeForCharacter(c)};
}

}  // namespace bj::platform
