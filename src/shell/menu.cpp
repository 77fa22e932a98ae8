// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menu.h"

#include "display/glyphs.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "services/tap_areas.h"
#include "shell/shell_state.h"
#include "sound/tones.h"

namespace bj {

// Draws the menu on both pages and keeps its markers and Level digit in step afterwards. A change
// has to reach page 0, page 1 and the screen, or the old state would return when the idle loop
// changes pages. The redraws therefore visit all three targets and put the caller's draw target
// back.
const std::array<std::string_view, kMenuItems> MenuTexts = {
    "1 Draw",  "2 Names",    "3 Match", "4 Letters", "5 Alphabet",
    "6 Count", "7 Sequence", "8 Add",   "9 Level",
};

namespace {

// Items are two rows apart: item 0 is on row 4, item 8 on row 20.
uint16_t ItemRow(int item) {
  return static_cast<uint16_t>(2 * item + 4);
}

void DrawMarker(Shell& p, int item, int object) {
  SetCell(p, 4, ItemRow(item));
  DrawObject(p, static_cast<uint8_t>(object));
}

// Each line, from its marker to past the longest text (and the Level's
// digit), stands for its number.
void DeclareMenuLines(Shell& p) {
  std::array<CellTapArea, kMenuItems> lines;
  for (int item = 0; item < kMenuItems; ++item) {
    lines[item] = {.column = 4,
                   .row = ItemRow(item),
                   .columns = 12,
                   .rows = 2,
                   .ch = static_cast<uint8_t>('1' + item)};
  }
  DeclareTapAreas(p, lines);
}

}  // namespace

void DrawMenu(Shell& p) {
  SetTarget(p, 1);
  ShowSceneNumber(p, 1);
  DrawMenuItems(p);
  SetTarget(p, 0);
  ShowSceneNumber(p, 0);
  DrawMenuItems(p);
  ShowPage(p, 1);
  p.events.Emit(event::Menu{});
  DeclareMenuLines(p);
}

void DrawMenuItems(Shell& p) {
  for (int item = kLevelItem; item >= 0; --item) {
    SetCell(p, 6, ItemRow(item));
    DrawText(p, MenuTexts[item]);
  }
  DrawLevelDigit(p);
  for (int item = 0; item <= kLevelItem; ++item) DrawMarker(p, item, kMarkerObject);
  // Drawn last, over the plain marker that the loop has just put there.
  DrawMarker(p, p.shell.SelectedItem, kSelectedMarkerObject);
}

void DrawLevelDigit(Shell& p) {
  // Row 20 is ItemRow(kLevelItem) written out, so the two must change together.
  SetCell(p, 14, 20);
  DrawBigChar(p, static_cast<uint8_t>('1' + p.lesson.LevelIndex));
}

void RedrawLevelDigit(Shell& p) {
  const uint16_t saved = p.display.DrawTarget;
  DrawLevelDigit(p);
  // Counts on the saved target being a page: from page 0 the digit goes to 0, then 1, then the
  // screen.
  SetTarget(p, saved == 0 ? 1 : 0);
  DrawLevelDigit(p);
  SetTarget(p, kTargetScreen);
  DrawLevelDigit(p);
  SetTarget(p, saved);
}

void MoveHighlight(Shell& p) {
  const uint16_t saved = p.display.DrawTarget;
  // Every old marker is reset before a new one is drawn. When the same item is chosen again, both
  // are one cell, and the opposite order would wipe the highlight.
  for (const uint16_t target : {kTargetScreen, uint16_t{1}, uint16_t{0}}) {
    SetTarget(p, target);
    DrawMarker(p, p.shell.PreviousItem, kMarkerObject);
  }
  for (const uint16_t target : {uint16_t{0}, uint16_t{1}, kTargetScreen}) {
    SetTarget(p, target);
    DrawMarker(p, p.shell.SelectedItem, kSelectedMarkerObject);
  }
  SetTarget(p, saved);
  // The note rises as the highlight goes down: step 2 for the first item, 10 for the Level line.
  PlayNote(p, static_cast<uint8_t>(p.shell.SelectedItem + 2), 2);
}

}  // namespace bj
