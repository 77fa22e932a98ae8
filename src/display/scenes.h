// SPDX-License-Identifier: GPL-3.0-or-later
// Backdrop scenes: read from track 36, two to a sector, decoded into the
// SceneMap and drawn with glyph set A.
#pragma once

namespace bj {

struct Display;

// Reads, decodes and draws scene SceneNumber on the current target.
void ShowScene(Display& p);
// Draws the current SceneMap again, without the disk.
void RedrawScene(Display& p);
// ShowScene of the given scene.
void ShowSceneNumber(Display& p, int scene);

}  // namespace bj
