// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 x 16 icon, drawn pixel by pixel at that size: scaled down from
// the title, the hedgehog would blur into a smudge.
#pragma once

#include "icon_art.h"

namespace bj::mkicon {

inline constexpr int kSmallIconSize = 16;

// The drawn icon, in the program's four colours, with its corners clear.
RgbaImage SmallIcon();

}  // namespace bj::mkicon
