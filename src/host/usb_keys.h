// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window's and the page's keys meet the PC's: a physical key
// named by its USB HID usage, as SDL's scan codes and the browser's key
// codes both name keys, turned into the PC's scan code of the key at that
// place on a US keyboard.
#pragma once

#include "host/host_names.h"

#include <cstdint>

namespace bj::host {

// The scan code of a physical key named by its USB HID usage (keyboard
// page: 4 = A ... 56 = slash, 100 = the extra key beside left Shift), for
// the character keys, Return, Escape, Backspace, Tab and Space; 0 for any
// other key. Desktop and browser key positions both map onto these.
uint8_t ScanCodeForUsbKey(int usage);

// The character that the key at that place types without Shift on a US
// keyboard ('a', '1', '/'); 0 for keys that type none of their own.
char UsCharacterForUsbKey(int usage);

}  // namespace bj::host
