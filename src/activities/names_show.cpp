// SPDX-License-Identifier: GPL-3.0-or-later
// The acts of the Names show: the wallpaper, the snake, the parade into
// row 6 and the launch from row 16. Everything is drawn on the visible
// screen; the notes set the pace.
#include "activities/names_show.h"
#include "activities/activities_state.h"
#include "activities/names_state.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "services/random.h"
#include "services/timing.h"
#include "sound/tones.h"

namespace bj {
namespace {

// Runs the acts of the show by drawing the typed name one character at a time, with shapes around
// it and notes between the drawings. The walking acts are built from WalkStep, and PrepareDance
// must fill both pages before Dance alternates them. NameParade hands its first column to
// NameLaunch, which needs it to clear the row the name leaves. The acts expect a NameLength of 1
// to 14 and the visible screen as the drawing target.
constexpr uint16_t kParadeRow = 6;
constexpr uint16_t kLaunchRow = 16;
constexpr uint16_t kBurstRow = 5;

// The values are rows of ShapeTable. Both shapes of a walk cover the same cells, so the second
// replaces the first without a wipe.
enum Shape : uint8_t {
  kRise = 0,
  kRiseAlt = 1,
  kLaunchDance = 2,
  kLaunchWalk = 3,
  kParadeWalk = 4,
  kParadeDance = 5,
  kRing = 6,
  kRingAlt = 7,
  kWipe = 8,
  kWipeRing = 9,
};

void ShapeAt(Activities& p, uint8_t shape, uint16_t column, uint16_t row) {
  SetCell(p, column, row);
  DrawShape(p, shape);
}

// Each character drawn also polls the keyboard through DrawNameChar, so a waiting Return can end
// the show in the middle of an act.
void CharAt(Activities& p, uint8_t ch, uint16_t column, uint16_t row) {
  SetCell(p, column, row);
  DrawNameChar(p, ch);
}

uint8_t NameChar(const Activities& p, int index) {
  return p.names.NameBuffer[index];
}

// One step of a walk (or of the rise) at (column, row): the character with
// its first shape, its second shape, each with the note `step` of
// `length`, then both wiped.
void WalkStep(Activities& p, uint8_t ch, uint16_t column, uint16_t row, uint8_t shape,
              uint8_t altShape, uint8_t step, uint16_t length) {
  // Nothing of the step remains afterwards, so the caller can draw the next one beside it and must
  // draw the resting character itself.
  ShapeAt(p, shape, column, row);
  CharAt(p, ch, column, row);
  PlayNote(p, step, length);
  ShapeAt(p, altShape, column, row);
  PlayNote(p, step, length);
  ShapeAt(p, kWipe, column, row);
  CharAt(p, ' ', column, row);
}

// Page 0 and the screen get the name with danceShape, page 1 keeps it
// with the shape it has now.
void PrepareDance(Activities& p, uint16_t firstColumn, uint16_t row, uint8_t danceShape) {
  // Both pages are taken before the loop changes the screen; otherwise page 1 would hold the dance
  // shape too and the dance would show no movement.
  CopyScreenToPage(p, 0);
  CopyPage(p, 0);
  for (uint16_t q = 0; q < p.names.NameLength; ++q) {
    const auto column = static_cast<uint16_t>(firstColumn + q);
    ShapeAt(p, danceShape, column, row);
    CharAt(p, NameChar(p, q), column, row);
  }
  CopyScreenToPage(p, 0);
}

void Dance(Activities& p, int times, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  for (int i = 0; i < times; ++i) {
    PlayNote(p, a, 3);
    PlayNote(p, b, 3);
    // In the first turn page 0 matches what PrepareDance left on the screen, so the first visible
    // change comes with page 1.
    ShowPage(p, 0);
    PlayNote(p, c, 3);
    PlayNote(p, d, 3);
    ShowPage(p, 1);
  }
  Pause(p, 2);
  // The act ends on page 0, with the dance shape standing.
  ShowPage(p, 0);
}

}  // namespace

void NameWallpaper(Activities& p) {
  const NamesState& n = p.names;
  uint16_t q = 0;
  for (uint16_t row = 2; row <= 20; row += 2) {
    for (uint16_t column = 2; column <= 17; ++column) {
      CharAt(p, NameChar(p, q), column, row);
      // The name runs on across row ends: with 3 characters, a row of 16 ends on the first and the
      // next row starts with the second.
      if (++q == n.NameLength) q = 0;
    }
  }
}

void NameSnake(Activities& p) {
  NamesState& n = p.names;
  n.SnakeColumn[0] = 6;
  n.SnakeRow[0] = 8;
  bool right = true;
  for (int head = 0;;) {
    for (int k = 0;; ++k) {
      const int place = head - k;
      // The last character leads and the first trails; one place behind it a space erases what the
      // previous step left.
      const uint8_t ch = k == n.NameLength ? ' ' : NameChar(p, n.NameLength - 1 - k);
      CharAt(p, ch, n.SnakeColumn[place], n.SnakeRow[place]);
      // Near the start the path is shorter than the name, so only the characters that have a place
      // are drawn. This exit comes before the note, so a name of 3 is silent until head is 4.
      if (place == 0) break;
      if (k == n.NameLength) {
        PlayNote(p, n.SnakeColumn[place], 1);
        break;
      }
    }
    // Leaves before index 80 is written, as the path arrays hold 80 places.
    if (++head == 80) return;
    const uint8_t turn = AdvanceRandom(p) & 3;
    // One draw in four switches between moving right and moving down. Column 18 and row 22 wrap to
    // 2, which keeps the path on the wallpaper's grid.
    if (turn == 0) right = !right;
    uint8_t column = n.SnakeColumn[head - 1];
    uint8_t row = n.SnakeRow[head - 1];
    if (right) {
      if (++column == 18) column = 2;
    } else {
      row = static_cast<uint8_t>(row + 2);
      if (row == 22) row = 2;
    }
    n.SnakeColumn[head] = column;
    n.SnakeRow[head] = row;
  }
}

uint16_t NameParade(Activities& p) {
  const int length = p.names.NameLength;
  // The last character walks first and the others stop to its left, so none crosses a standing
  // one. With 5 characters, last starts at 11 and the name fills columns 7 to 11.
  int last = length / 2 + 9;
  for (int q = length - 1; q >= 0; --q, --last) {
    const uint8_t ch = NameChar(p, q);
    for (int x = 2; x < last; ++x) {
      WalkStep(p, ch, static_cast<uint16_t>(x), kParadeRow, kParadeWalk, kParadeDance,
               static_cast<uint8_t>(x - 1), 3);
    }
    ShapeAt(p, kParadeWalk, static_cast<uint16_t>(last), kParadeRow);
    CharAt(p, ch, static_cast<uint16_t>(last), kParadeRow);
  }
  const auto first = static_cast<uint16_t>(length / 2 + 10 - length);
  PrepareDance(p, first, kParadeRow, kParadeDance);
  Dance(p, 6, 7, 4, 2, 4);
  return first;
}

void NameLaunch(Activities& p, uint16_t firstColumn) {
  const int length = p.names.NameLength;
  // With 5 characters this gives 8, one column right of the parade's 7; even lengths keep their
  // column.
  const int start = 10 - length / 2;
  int source = firstColumn;
  for (int q = 0, last = start; q < length; ++q, ++last, ++source) {
    const uint8_t ch = NameChar(p, q);
    ShapeAt(p, kWipe, static_cast<uint16_t>(source), kParadeRow);
    CharAt(p, ' ', static_cast<uint16_t>(source), kParadeRow);
    // Characters now come from the right in reading order, so each stops before reaching those
    // already standing.
    for (int x = 17; x > last; --x) {
      WalkStep(p, ch, static_cast<uint16_t>(x), kLaunchRow, kLaunchWalk, kLaunchDance,
               static_cast<uint8_t>(x - 1), 3);
    }
    ShapeAt(p, kLaunchWalk, static_cast<uint16_t>(last), kLaunchRow);
    CharAt(p, ch, static_cast<uint16_t>(last), kLaunchRow);
  }
  PrepareDance(p, static_cast<uint16_t>(start), kLaunchRow, kLaunchDance);
  Dance(p, 7, 4, 7, 4, 2);

  for (int q = 0; q < length; ++q) {
    const uint8_t ch = NameChar(p, q);
    const auto x = static_cast<uint16_t>(start + q);
    // Rows 16 down to 6 give degrees 3 to 13. The first step also wipes the dance shape, whose
    // cells lie among those kWipe clears.
    for (uint16_t r = kLaunchRow; r > kBurstRow; --r) {
      WalkStep(p, ch, x, r, kRise, kRiseAlt, static_cast<uint8_t>(19 - r), 1);
    }
    CharAt(p, ch, x, kBurstRow);
    ShapeAt(p, kRing, x, kBurstRow);
    PlayNote(p, static_cast<uint8_t>(x), 1);
    ShapeAt(p, kRingAlt, x, kBurstRow);
    PlayNote(p, static_cast<uint8_t>(x), 1);
    // The rings reach into the columns on both sides, which kWipe does not touch, so they need
    // their own wipe.
    ShapeAt(p, kWipeRing, x, kBurstRow);
    CharAt(p, ' ', x, kBurstRow);
  }
}

}  // namespace bj
