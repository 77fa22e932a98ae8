// SPDX-License-Identifier: GPL-3.0-or-later
// The Draw activity: a cursor moved with the arrow keys over the canvas of
// the Draw backdrop, a pen, a rubber, and twelve patterns poured into
// closed white areas. The drawing lives on the visible screen only; page 0
// keeps the clean backdrop.
#include "activities/draw.h"
#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/draw_palette.h"
#include "activities/draw_state.h"
#include "activities/paint_fill.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "services/keyboard.h"
#include "services/timing.h"

namespace bj {
namespace {

constexpr uint16_t kDrawScene = 2;
constexpr uint8_t kStartX = 79;
constexpr uint8_t kStartY = 96;
constexpr uint8_t kLeftX = 8;
constexpr uint8_t kRightX = 151;
constexpr uint8_t kTopY = 24;
constexpr uint8_t kBottomY = 182;

constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 3;

void SelectEntryColours(Activities& p, uint16_t entry) {
  p.draw.SelectedEntry = entry;
  p.draw.ColourA = kDrawPalette[entry].colour_a;
  p.draw.ColourB = kDrawPalette[entry].colour_b;
}

// One arrow key: StepSize single steps, wrapping between opposite edges,
// painting each spot passed while the pen is down.
void MoveCursor(Activities& p) {
  DrawState& d = p.draw;
  const ArrowMove move = p.input.arrow;
  for (d.StepsLeft = d.StepSize; d.StepsLeft > 0; --d.StepsLeft) {
    d.X = static_cast<uint8_t>(d.X + move.dx);
    if (d.X == kLeftX - 1) d.X = kRightX;
    if (d.X == kRightX + 1) d.X = kLeftX;
    d.Y = static_cast<uint8_t>(d.Y + 2 * move.dy);
    if (d.Y == kBottomY + 2) d.Y = kTopY;
    if (d.Y == kTopY - 2) d.Y = kBottomY;
    if (d.PenDown) PaintCursorSpot(p, kBlack);
  }
}

void NextPaletteEntry(Activities& p) {
  DrawPaletteMarker(p, kBlack);
  const uint16_t next = static_cast<uint16_t>(p.draw.SelectedEntry + 1);
  SelectEntryColours(p, next == kDrawPalette.size() ? 0 : next);
  DrawPaletteMarker(p, kWhite);
}

// Whitens the spot and pours the selected pattern into the white region
// that holds it.
void FillAtCursor(Activities& p) {
  DrawState& d = p.draw;
  PaintCursorSpot(p, kWhite);
  SelectEntryColours(p, d.SelectedEntry);
  PaintFill(p, d.X, static_cast<uint8_t>(d.Y + 1));
  d.PenDown = 0;
}

// Blinks the cursor while the pen is up and waits for a key: the script's
// next key at once in the demonstration, otherwise by polling the keyboard.
Key NextDrawKey(Activities& p) {
  for (;;) {
    if (!p.draw.PenDown) BlinkCursor(p);
    if (p.input.DemoActive || PollKeyboard(p)) return ReadKey(p);
  }
}

}  // namespace

void PaintCursorSpot(Activities& p, uint8_t colour) {
  PlotFatPixel(p, p.draw.X, p.draw.Y, colour);
  PlotFatPixel(p, p.draw.X, static_cast<uint8_t>(p.draw.Y + 1), colour);
}

void BlinkCursor(Activities& p) {
  const uint8_t x = p.draw.X;
  const uint8_t y = p.draw.Y;
  const uint8_t below = static_cast<uint8_t>(y + 1);
  const uint8_t c1 = ReadFatPixel(p, x, y);
  const uint8_t c2 = ReadFatPixel(p, x, below);
  PlotFatPixel(p, x, below, static_cast<uint8_t>(3 - c2));
  PlotFatPixel(p, x, y, static_cast<uint8_t>(3 - c1));
  WaitNextTick(p);
  PlotFatPixel(p, x, y, c1);
  PlotFatPixel(p, x, below, c2);
  WaitNextTick(p);
}

void DrawPaletteMarker(Activities& p, uint8_t colour) {
  const uint8_t seedX = kDrawPalette[p.draw.SelectedEntry].seed_x;
  for (const MarkerPoint& point : kPaletteMarker) {
    PlotFatPixel(p, static_cast<uint8_t>(seedX + point.dx), point.line, colour);
  }
}

void StartDrawing(Activities& p) {
  DrawState& d = p.draw;
  ShowPage(p, 0);
  d.FillAbortDisabled = 1;
  for (uint16_t entry = 0; entry < kDrawPalette.size(); ++entry) {
    SelectEntryColours(p, entry);
    PaintFill(p, kDrawPalette[entry].seed_x, kPaletteSeedLine);
  }
  d.FillAbortDisabled = 0;
  d.X = kStartX;
  d.Y = kStartY;
  SelectEntryColours(p, 0);
  d.PenDown = 0;
  d.StepSize = 1;
  DrawPaletteMarker(p, kWhite);
}

bool ActOnDrawKey(Activities& p, Key key) {
  DrawState& d = p.draw;
  if (key.ch == 0) {
    DecodeArrowKey(p, key);
    if (p.input.arrow.moved) MoveCursor(p);
    return true;
  }
  switch (key.ch) {
    case kSpace:
      d.PenDown = static_cast<uint8_t>(1 - d.PenDown);
      if (d.PenDown) PaintCursorSpot(p, kBlack);
      break;
    case 'E':
      PaintCursorSpot(p, kWhite);
      break;
    case 'F':
      FillAtCursor(p);
      break;
    case 'C':
      NextPaletteEntry(p);
      break;
    case 'Z':
      SetTarget(p, 0);
      RedrawScene(p);
      ShowPage(p, 0);
      StartDrawing(p);
      break;
    case '0':
      d.StepSize = 10;
      break;
    case kReturn:
      CopyPage(p, 0);
      return false;
    default:
      if (key.ch >= '1' && key.ch <= '9') d.StepSize = static_cast<uint8_t>(key.ch - '0');
      break;
  }
  return true;
}

void RunDraw(Activities& p) {
  SetTarget(p, 0);
  ShowSceneNumber(p, kDrawScene);
  ShowPage(p, 0);
  StartDrawing(p);
  while (ActOnDrawKey(p, NextDrawKey(p))) {
  }
}

}  // namespace bj
