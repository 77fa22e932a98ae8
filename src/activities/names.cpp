// SPDX-License-Identifier: GPL-3.0-or-later
// The Names activity: the child types a name, then a fixed show of it runs
// on the visible screen with notes. Return during the show ends it at once;
// otherwise the activity ends by itself when the show is over.
#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/lesson.h"
#include "activities/names_show.h"
#include "activities/names_state.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "services/keyboard.h"
#include "services/timing.h"
#include "sound/tones.h"
#include "sound/tunes.h"

namespace bj {
namespace {

constexpr int kNamesScene = 12;
constexpr uint16_t kMaxNameLength = 14;
constexpr uint16_t kEntryRow = 9;
constexpr uint16_t kEntryFirstColumn = 3;

}  // namespace

// Per shape: its first entry and its number of entries.
const std::array<ShapeRun, 10> ShapeTable = {{
    {0, 4},
    {4, 4},
    {8, 2},
    {10, 2},
    {12, 4},
    {16, 4},
    {20, 6},
    {26, 6},
    {32, 4},
    {36, 6},  // shapes
              // 0..9
}};

const std::array<uint8_t, 42> ShapeCells = {
    0,  1,  2,  3,           // 0: two above, two below
    0,  1,  2,  4,           // 1: as 0 with cell 4 at the bottom
    5,  6,                   // 2: two below
    7,  8,                   // 3: two below
    9,  10, 11, 12,          // 4: two above, two below
    13, 14, 15, 16,          // 5: two above, two below
    17, 18, 19, 20, 21, 22,  // 6: a ring around the character
    23, 24, 25, 26, 27, 28,  // 7: a second ring
    29, 29, 29, 29,          // 8: wipes 0 to 5
    29, 29, 29, 29, 29, 29,  // 9: wipes the rings
};

const std::array<int8_t, 42> ShapeRowOffsets = {
    -2, -1, 2,  3,        // 0
    -2, -1, 2,  3,        // 1
    2,  3,                // 2
    2,  3,                // 3
    -2, -1, 2,  3,        // 4
    -2, -1, 2,  3,        // 5
    0,  1,  -1, 0, 1, 2,  // 6
    0,  1,  -1, 0, 1, 2,  // 7
    -2, -1, 2,  3,        // 8
    0,  1,  -1, 0, 1, 2,  // 9
};

const std::array<int8_t, 42> ShapeColumnOffsets = {
    0,  0,  0, 0,        // 0
    0,  0,  0, 0,        // 1
    0,  0,               // 2
    0,  0,               // 3
    0,  0,  0, 0,        // 4
    0,  0,  0, 0,        // 5
    -1, -1, 0, 1, 1, 0,  // 6
    -1, -1, 0, 1, 1, 0,  // 7
    0,  0,  0, 0,        // 8
    -1, -1, 0, 1, 1, 0,  // 9
};

void DrawShape(Activities& p, uint8_t shape) {
  DisplayState& d = p.display;
  const uint16_t column = d.CellColumn;
  const uint16_t row = d.CellRow;
  const ShapeRun run = ShapeTable[shape % ShapeTable.size()];
  for (int e = run.first; e < run.first + run.count; ++e) {
    SelectGlyphSet(p, GlyphSet::C);
    SetCell(p, static_cast<uint16_t>(column + ShapeColumnOffsets[e]),
            static_cast<uint16_t>(row + ShapeRowOffsets[e]));
    DrawCell(p, ShapeCells[e]);
  }
  SetCell(p, column, row);
}

void DrawNameChar(Activities& p, uint8_t ch) {
  // The keyboard is asked directly: no capitals, no demonstration script.
  if (PollKeyboard(p) && p.pc.TakeKey().ch == kReturn) LeaveActivity();
  DrawBigChar(p, ch);
}

void ShowNameBackdrop(Activities& p) {
  RedrawScene(p);
  ShowPage(p, 0);
}

void InvertScreen(Activities& p) {
  constexpr std::size_t kBankBytes = 96 * platform::kLineBytes;  // 96 lines of each bank
  uint8_t* video = p.pc.Video();
  for (std::size_t i = 0; i < kBankBytes; ++i) {
    video[i] ^= 0xFF;
    video[platform::kOddBankOffset + i] ^= 0xFF;
  }
  p.pc.NoteVideoWritten();
}

void EnterName(Activities& p) {
  NamesState& n = p.names;
  SetCell(p, 3, 4);
  DrawText(p, "Type Your Name");
  SetCell(p, 4, 17);
  DrawText(p, "Press Return");
  n.NameLength = 0;
  for (;;) {
    SetCell(p, static_cast<uint16_t>(n.NameLength + kEntryFirstColumn), kEntryRow);
    DrawBigChar(p, '?');
    for (;;) {
      const uint8_t ch = ReadKey(p).ch;
      const auto column = static_cast<uint16_t>(n.NameLength + kEntryFirstColumn);
      if (ch == kReturn) {
        if (n.NameLength != 0) return;  // the "?" stays
        continue;
      }
      if (ch == kBackspace) {
        if (n.NameLength == 0) continue;
        SetCell(p, column, kEntryRow);
        DrawBigChar(p, ' ');
        --n.NameLength;
        break;
      }
      if (ch == kSpace || (ch >= 'A' && ch <= 'Z')) {
        n.NameBuffer[n.NameLength] = ch;
        SetCell(p, column, kEntryRow);
        DrawBigChar(p, ch);
        PlayNote(p, static_cast<uint8_t>(column), 3);
        if (++n.NameLength == kMaxNameLength) return;
        break;
      }
    }
  }
}

void RunNames(Activities& p) {
  SetTarget(p, 0);
  ShowSceneNumber(p, kNamesScene);
  ShowPage(p, 0);
  SetTarget(p, kTargetScreen);

  EnterName(p);
  const NamesState& n = p.names;
  p.events.Emit(
      event::NameTyped{std::string(n.NameBuffer.begin(), n.NameBuffer.begin() + n.NameLength)});
  ShowNameBackdrop(p);
  Pause(p, 2);

  NameWallpaper(p);
  PlayRandomTune(p);
  InvertScreen(p);
  Pause(p, 3);
  InvertScreen(p);
  Pause(p, 2);
  ShowNameBackdrop(p);

  NameSnake(p);
  Pause(p, 3);
  ShowNameBackdrop(p);

  const uint16_t firstColumn = NameParade(p);
  NameLaunch(p, firstColumn);
  Pause(p, 3);
  ShowNameBackdrop(p);
}

}  // namespace bj
