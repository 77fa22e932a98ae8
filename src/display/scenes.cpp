// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/scenes.h"

#include <algorithm>

#include "disk/layout.h"
#include "disk/scene_codec.h"
#include "disk/sector_reader.h"
#include "display/display_state.h"
#include "display/glyphs.h"

namespace bj {

// Takes a scene number through three stages: its sector is read into SceneSectorBuffer, decoded
// into SceneMap, and drawn from there as 24 rows of 20 glyph cells, so a redraw needs only the
// map.
void ShowScene(Display& p) {
  DisplayState& d = p.display;
  const uint8_t scene = d.SceneNumber & 0xFF;
  SectorRequestDefaults(p);
  p.request.buffer = d.SceneSectorBuffer.data();
  p.request.track = disk::kSceneTrack;
  // Scene 5 reads sector 5 / 2 + 1 = 3 and, being odd, uses that sector's second 256 bytes.
  p.request.sector = static_cast<uint8_t>(scene / 2 + 1);
  ReadSectors(p);
  if (scene & 1) std::copy_n(d.SceneSectorBuffer.begin() + 256, 256, d.SceneSectorBuffer.begin());
  disk::DecodeScene(d.SceneSectorBuffer, d.SceneMap);
  RedrawScene(p);
}

void ShowSceneNumber(Display& p, int scene) {
  p.display.SceneNumber = static_cast<uint16_t>(scene);
  ShowScene(p);
}

void RedrawScene(Display& p) {
  SelectGlyphSet(p, GlyphSet::A);
  for (uint16_t row = 0; row < 24; ++row) {
    for (uint16_t column = 0; column < 20; ++column) {
      SetCell(p, column, row);
      DrawCell(p, p.display.SceneMap[20 * row + column]);
    }
  }
}

}  // namespace bj
