// SPDX-License-Identifier: GPL-3.0-or-later
// The routines of the Draw activity beside its entry RunDraw. All canvas
// work goes to the visible screen.
#pragma once

#include <cstdint>

#include "services/keyboard.h"

namespace bj {

struct Activities;

// Puts page 0 (the clean backdrop) on the screen, fills the twelve palette
// boxes without heeding the keyboard, and sets cursor, entry, pen and step
// as at the start, with the marker above box 0.
void StartDrawing(Activities& p);
// Acts on one key of the key loop; false when the key leaves Draw.
bool ActOnDrawKey(Activities& p, Key key);

// Paints the two FatPixels of the cursor spot, (X, Y) and (X, Y + 1).
void PaintCursorSpot(Activities& p, uint8_t colour);
// Shows the cursor spot inverted for a tick, then as it was for a tick.
void BlinkCursor(Activities& p);
// Draws (colour 3) or wipes (colour 0) the triangle above the selected box.
void DrawPaletteMarker(Activities& p, uint8_t colour);

}  // namespace bj
