// SPDX-License-Identifier: GPL-3.0-or-later
#include "backends/sdl/sdl_keys.h"
#include "backends/sdl/sdl_names.h"

#include "host/shared_key_rules.h"
#include "host/usb_keys.h"
#include "platform/keymap.h"

namespace bj::sdl {
namespace {

// Turns a press into a BIOS key at once when its character is certain, and in two steps when the
// layout decides it. Press tries the window's shortcuts, then keys known by position, then
// letters; for other character keys it leaves the scan code in awaiting_text_, which Text joins to
// the next typed character. Each Press drops a scan code still waiting, so events must be passed
// on in the order they came.
constexpr uint16_t kAltKeys = KMOD_ALT | KMOD_MODE;

// F1..F12.
std::optional<Key> FunctionKeyPress(SDL_Scancode scancode) {
  if (scancode < SDL_SCANCODE_F1 || scancode > SDL_SCANCODE_F12) return std::nullopt;
  return FunctionKey(scancode - SDL_SCANCODE_F1 + 1);
}

// The keypad's digits and the point, which depend on Num Lock.
std::optional<Key> KeypadPress(SDL_Scancode scancode, bool num_lock) {
  // SDL numbers the keypad 1 to 9 in a row with 0 after 9, so 0 needs its own case below.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return KeypadKey(static_cast<char>('1' + (scancode - SDL_SCANCODE_KP_1)), num_lock);
  }
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return KeypadKey('0', num_lock);
    case SDL_SCANCODE_KP_PERIOD:
      return KeypadKey('.', num_lock);
    default:
      return std::nullopt;
  }
}

}  // namespace

void SdlKeyTranslator::LearnLayout(const LetterKeycodes& keycodes) {
  std::array<char32_t, std::tuple_size_v<LetterKeycodes>> typed{};
  for (std::size_t i = 0; i < keycodes.size(); ++i) {
    // Keys that type no character have keycodes made from their scan codes.
    if (!(keycodes[i] & SDLK_SCANCODE_MASK)) typed[i] = static_cast<char32_t>(keycodes[i]);
  }
  latin_layout_ = IsLatinLayout(typed);
}

std::optional<char> SdlKeyTranslator::Letter(SDL_Scancode scancode, SDL_Keycode keycode) const {
  // Keys that type no character have keycodes made from their scan codes.
  const char32_t typed = (keycode & SDLK_SCANCODE_MASK) ? 0 : static_cast<char32_t>(keycode);
  return PrintedLetter(typed, scancode, latin_layout_);
}

SdlKeyResult SdlKeyTranslator::Press(const SdlKeyPress& press, bool num_lock) {
  awaiting_text_.reset();
  SdlKeyResult result;
  const bool alt = press.mod & kAltKeys;
  const bool ctrl = press.mod & KMOD_CTRL;
  const bool enter =
      press.scancode == SDL_SCANCODE_RETURN || press.scancode == SDL_SCANCODE_KP_ENTER;
  if (IsFullScreenChord(press.scancode == kUsbF11, enter, press.mod & KMOD_ALT, ctrl)) {
    result.toggle_fullscreen = !press.repeat;
    return result;
  }
  // By the letter printed on the key, Shift or not; not with Alt (AltGr
  // makes characters on some layouts).
  const std::optional<char> letter = Letter(press.scancode, press.keycode);
  if (ctrl && !alt && (letter == 's' || letter == 'p')) {
    if (!press.repeat) result.keep = letter == 's' ? PictureAsked::kSave : PictureAsked::kPrint;
    return result;
  }
  if (press.scancode == SDL_SCANCODE_NUMLOCKCLEAR) {
    result.toggle_num_lock = !press.repeat;
    return result;
  }
  if ((result.key = FixedKeyByUsbUsage(press.scancode, press.mod & KMOD_SHIFT))) return result;
  if ((result.key = FunctionKeyPress(press.scancode))) return result;
  if ((result.key = KeypadPress(press.scancode, num_lock))) return result;

  const uint8_t scan = ScanCodeForUsbKey(press.scancode);
  const SDL_Keycode k = press.keycode;
  const bool shift = press.mod & KMOD_SHIFT;
  const std::optional<char> digit = PrintedDigit(press.scancode);
  if (letter && ctrl && !alt) {
    result.key = CtrlLetterKey(*letter, scan);
  } else if (letter && !alt) {
    const bool upper = shift != static_cast<bool>(press.mod & KMOD_CAPS);
    result.key = Key{static_cast<uint8_t>(upper ? *letter - 'a' + 'A' : *letter), scan};
  } else if (digit && !alt && !ctrl && !shift) {
    // SDL names the digit row's keys by their digits on every layout, but
    // the text that follows is the layout's: AZERTY's unshifted "&".
    result.key = Key{static_cast<uint8_t>(*digit), scan};
  } else if (k > SDLK_SPACE && (k & SDLK_SCANCODE_MASK) == 0 && !(ctrl && !alt)) {
    // A character key whose character only the layout knows (Shift+2 is
    // '@' here and '"' there): the text event that follows tells.
    awaiting_text_ = scan;
  }
  return result;
}

std::optional<Key> SdlKeyTranslator::Text(std::string_view utf8) {
  if (!awaiting_text_) return std::nullopt;
  const uint8_t scan = *awaiting_text_;
  awaiting_text_.reset();
  // Only a single byte from '!' to '~' passes; an é is two bytes in UTF-8 and gives no key, though
  // the wait has ended.
  if (utf8.size() != 1 || utf8[0] < 0x21 || utf8[0] > 0x7E) return std::nullopt;
  const char c = utf8[0];
  return Key{static_cast<uint8_t>(c), scan != 0 ? scan : ScanCodeForCharacter(c)};
}

}  // namespace bj::sdl
