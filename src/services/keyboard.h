// SPDX-License-Identifier: GPL-3.0-or-later
// The key reader that every menu and activity uses, and the arrow decoder.
#pragma once

#include <cstdint>

#include "platform/keymap.h"
#include "platform/pc.h"

namespace bj {

struct Services;
using Key = platform::Key;

// Character codes that the program tests for.
inline constexpr uint8_t kReturn = 0x0D;
inline constexpr uint8_t kBackspace = 0x08;
inline constexpr uint8_t kSpace = 0x20;
// The scan codes are the platform's one table.
using platform::kScanDown;
using platform::kScanLeft;
using platform::kScanReturn;
using platform::kScanRight;
using platform::kScanUp;

// Asks the BIOS whether a key is waiting, as a loop that polls does: each
// poll costs machine time.
bool PollKeyboard(Services& p);

// The next key: scripted while the demonstration runs, otherwise the next
// real key, with the Num Lock swallow and letters turned into capitals.
Key ReadKey(Services& p);

// Fills p.input.arrow from the key.
void DecodeArrowKey(Services& p, Key key);

}  // namespace bj
