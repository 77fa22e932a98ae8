// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/tap_areas.h"

#include "platform/keymap.h"

namespace bj {
namespace {

// Turns areas on the cell grid into pixel events and emits them, each new set after a clear.
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 8;

// 12 x 2 cells from (4, 4) give x 64, y 32, width 192, height 16; a margin of 3 would make that y
// 29, height 22.
event::TapArea InPixels(const CellTapArea& area) {
  return {
      .x = area.column * kCellWidth,
      .y = area.row * kCellHeight - area.margin,
      .width = area.columns * kCellWidth,
      .height = area.rows * kCellHeight + 2 * area.margin,
      .ch = area.ch,
      .scan = platform::ScanCodeForCharacter(static_cast<char>(area.ch)),
  };
}

}  // namespace

void DeclareTapAreas(Services& p, std::span<const CellTapArea> areas) {
  ClearTapAreas(p);
  // Tested after the clear, so the earlier set is gone in a demonstration too.
  if (p.input.DemoActive) return;
  for (const CellTapArea& area : areas) p.events.Emit(InPixels(area));
}

void ClearTapAreas(Services& p) {
  p.events.Emit(event::TapAreasCleared{});
}

}  // namespace bj
