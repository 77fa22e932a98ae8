// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/child_keys.h"
#include "support/every_layer.h"

#include <array>
#include <string_view>

#include "platform/keymap.h"

namespace bj::testing {
namespace {

using platform::Key;

// The extended keys, which type no character.
constexpr std::array<uint8_t, 10> kExtendedScans = {
    platform::kScanUp,     platform::kScanDown,   platform::kScanLeft,   platform::kScanRight,
    platform::kScanHome,   platform::kScanEnd,    platform::kScanPageUp, platform::kScanPageDown,
    platform::kScanInsert, platform::kScanDelete,
};
constexpr std::string_view kNamedKeys[] = {"backspace", "escape", "tab", "space"};
constexpr std::string_view kSigns = "+-*/\r";

// Held keys repeat at the BIOS's rate, about ten a second.
constexpr double kRepeatGap = 0.1;

}  // namespace

double ChildKeys::Pause() {
  // Mostly quick jabs, sometimes a look at the screen first.
  if (Below(10) == 0) return std::uniform_real_distribution<double>(1, 5)(random_);
  return std::exponential_distribution<double>(1 / 0.25)(random_);
}

Key ChildKeys::AnyKey() {
  const int kind = Below(100);
  if (kind < 35) return platform::CharacterKey(static_cast<char>('a' + Below(26)));
  if (kind < 40) return platform::CharacterKey(static_cast<char>('A' + Below(26)));
  if (kind < 60) return platform::CharacterKey(static_cast<char>('0' + Below(10)));
  if (kind < 75) return {0, kExtendedScans[Below(4)]};  // the arrows
  if (kind < 80) return {0, kExtendedScans[Below(static_cast<int>(kExtendedScans.size()))]};
  if (kind < 85) return *platform::KeyFromName(kNamedKeys[Below(4)]);
  if (kind < 90) return platform::FunctionKey(1 + Below(12));
  if (kind < 93) return platform::KeypadSignKey(kSigns[Below(4)]);
  // Any other printable character, punctuation included.
  return platform::CharacterKey(static_cast<char>(0x20 + Below(0x5F)));
}

Stroke ChildKeys::Next(bool withReturn, bool withAnswers) {
  Stroke s;
  if (repeats_ > 0) {
    --repeats_;
    s.after = kRepeatGap;
    s.key = held_;
    return s;
  }
  s.after = Pause();
  const int kind = Below(1000);
  if (kind < 20) {
    s.kind = Stroke::Kind::kNumLock;
  } else if (kind < 25) {
    // Return, or the keypad's Enter, which types a Return too.
    if (!withReturn) {
      s.key = AnyKey();
    } else {
      s.key = Below(2) ? Key{0x0D, platform::kScanReturn} : platform::KeypadSignKey('\r');
    }
  } else if (kind < 75) {
    s.kind = Stroke::Kind::kKeypad;
    const int k = Below(11);
    s.keypad = k == 10 ? '.' : static_cast<char>('0' + k);
  } else if (kind < 225 && withAnswers) {
    s.kind = Stroke::Kind::kAnswer;
    s.waitForQuestion = false;
  } else {
    s.key = AnyKey();
    // Now and then a key is held down.
    if (Below(20) == 0) {
      held_ = s.key;
      repeats_ = 3 + Below(20);
    }
  }
  return s;
}

}  // namespace bj::testing
