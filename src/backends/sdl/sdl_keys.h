// SPDX-License-Identifier: GPL-3.0-or-later
// SDL key presses and typed text into PC BIOS keys. Characters follow the
// user's keyboard layout (the key's keycode, or the text the layout makes
// of it) where it types Latin letters and digits, and the key's place on a
// US keyboard where it does not; scan codes follow the physical key. Pure:
// no SDL calls, so tests can feed it presses directly.
#pragma once

#include <SDL_keyboard.h>

#include <array>
#include <optional>
#include <string_view>

#include "backends/sdl/sdl_names.h"
#include "platform/pc.h"

namespace bj::sdl {

struct SdlKeyPress {
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  SDL_Keycode keycode = SDLK_UNKNOWN;
  uint16_t mod = KMOD_NONE;
  bool repeat = false;
};

// What the grown-ups keep of the picture: Ctrl+S saves it, Ctrl+P prints it.
enum class PictureAsked { kNone, kSave, kPrint };

// What one press asks for. Presses that the window keeps for itself (F11,
// Alt+Enter, Num Lock, Ctrl+S, Ctrl+P) never reach the program.
struct SdlKeyResult {
  std::optional<Key> key;  // a key for the type-ahead buffer
  bool toggle_fullscreen = false;
  bool toggle_num_lock = false;
  PictureAsked keep = PictureAsked::kNone;  // held down, asked once
};

// The keycodes that the layout in force gives the letter keys' places,
// SDL_SCANCODE_A to SDL_SCANCODE_Z.
using LetterKeycodes = std::array<SDL_Keycode, 26>;

class SdlKeyTranslator {
 public:
  // Learns whether the layout in force is a Latin one: whether most of its
  // letter keys type Latin letters. Until told, it takes one to be.
  void LearnLayout(const LetterKeycodes& keycodes);

  // The Latin letter, in lower case, that a key gives under the layout
  // in force; nothing for a key that is no letter key.
  std::optional<char> Letter(SDL_Scancode scancode, SDL_Keycode keycode) const;

  // A KEYDOWN (repeats included, as the BIOS repeats held keys too).
  // num_lock is the emulated Num Lock, which decides what the keypad types.
  SdlKeyResult Press(const SdlKeyPress& press, bool num_lock);

  // A TEXTINPUT. It gives the character of the press just before it when
  // that press was a digit or punctuation key, or a letter with AltGr,
  // whose character depends on the layout and Shift; any other text (the
  // echo of keys already typed, or non-ASCII text) gives nothing.
  std::optional<Key> Text(std::string_view utf8);

 private:
  bool latin_layout_ = true;
  // The scan code of the last press while its character is still to come.
  std::optional<uint8_t> awaiting_text_;
};

}  // namespace bj::sdl
