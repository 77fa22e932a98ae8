// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the picture that a tap or a click may stand in for a key
// on (a menu line, one of Match's rows): declared where they are drawn,
// through the event port, so that a backend maps a point to a key without
// knowing any screen. Declaring costs no machine time and draws no random
// number; the demonstration declares none, since a key would only stop it.
#pragma once

#include <cstdint>
#include <span>

#include "services/services_state.h"

namespace bj {

// A key's area on the cell grid: `columns` x `rows` cells of 16 x 8
// pixels from (column, row), widened by `margin` pixels above and below.
struct CellTapArea {
  uint16_t column = 0;
  uint16_t row = 0;
  uint16_t columns = 1;
  uint16_t rows = 2;
  int margin = 0;
  uint8_t ch = 0;  // the key's character; its scan code is the US key's
};

// These areas, in place of any declared before (none while the
// demonstration runs).
void DeclareTapAreas(Services& p, std::span<const CellTapArea> areas);
// No part of the picture stands for a key any more.
void ClearTapAreas(Services& p);

}  // namespace bj
