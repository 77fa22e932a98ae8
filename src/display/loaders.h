// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up loads of the cell banks and the picture directory.
#pragma once

namespace bj {

struct Display;

// Set A (track 38, sectors 1-4), set B (5-8), BigFont (track 37, 1-4) and
// set C (track 37, sector 5), in that order.
void LoadGlyphSets(Display& p);
// Track 35, sectors 1-3.
void LoadPictureDirectory(Display& p);

}  // namespace bj
