// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up loads of the cell banks and the picture directory.
#pragma once

namespace bj {

struct Program;

// Set A (track 38, sectors 1-4), set B (5-8), BigFont (track 37, 1-4) and
// set C (track 37, sector 5), in that order.
void LoadGlyphSets(Program& p);
// Track 35, sectors 1-3.
void LoadPictureDirectory(Program& p);

}  // namespace bj
