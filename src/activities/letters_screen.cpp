// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/letters_screen.h"

#include "activities/activities_state.h"
#include "activities/letters_state.h"
#include "display/glyphs.h"
#include "display/pages.h"
#include "display/pictures.h"
#include "sound/tones.h"

namespace bj {

// Draws the Letters screen from two small position tables and plays the reward as a run of
// complete frames. PlayLettersReward walks this script, DrawRewardFrame turns a step's frame code
// into pictures and letters, and the smaller helpers place them. They share the display's picture
// index, half-column mode and current target, so the order of calls matters. The degree climbs by
// one per step from 0 to 16, and the closing frame 9 draws no letters.
const std::array<RewardStep, 17> LettersRewardScript = {{
    {1, 0},
    {2, 1},
    {1, 2},
    {2, 3},
    {7, 4},
    {2, 5},
    {5, 6},
    {2, 7},
    {4, 8},
    {3, 9},
    {4, 10},
    {3, 11},
    {4, 12},
    {3, 13},
    {4, 14},
    {2, 15},
    {9, 16},
}};

namespace {

// The table below is read by casting a LettersPlace to an index without a range check, so its rows
// must keep the order of the enum: kUpperRight is 2 and gives {16, 13}.
struct PictureCode {
  uint16_t column = 0;
  uint16_t row = 0;
};

// Indexed by LettersPlace. The upper and lower place of one side overlap.
constexpr std::array<PictureCode, 4> kPlaceCodes = {{{8, 13}, {8, 19}, {16, 13}, {16, 19}}};

// The case belongs to the cell, not to the stored letter, so one current_letter serves all four
// cells.
struct LetterCell {
  uint16_t column = 0;  // in 8-pixel units
  uint16_t row = 0;
  bool capital = false;
};

// Indexed by LettersLetter.
constexpr std::array<LetterCell, 4> kLetterCells = {{
    {11, 12, false},
    {10, 17, false},
    {29, 12, true},
    {28, 17, true},
}};

// The mode is on for both the positioning and the drawing. It ends at 0 whatever it was before, so
// later SetCell calls count whole columns again.
void DrawHalfColumnChar(Activities& p, uint16_t column, uint16_t row, uint8_t ch) {
  p.display.HalfColumnMode = 1;
  SetCell(p, column, row);
  DrawBigChar(p, ch);
  p.display.HalfColumnMode = 0;
}

// The steps that frames 1 to 4 end with: the lower left and lower right
// pictures with both pairs of letters.
void DrawLowerRowWithLetters(Activities& p) {
  // Letters follow the picture of their side, so that picture cannot cover them.
  DrawLettersPicture(p, 2, LettersPlace::kLowerLeft);
  DrawLettersLetter(p, LettersLetter::kLeft1);
  DrawLettersLetter(p, LettersLetter::kLeft2);
  DrawLettersPicture(p, 2, LettersPlace::kLowerRight);
  DrawLettersLetter(p, LettersLetter::kRight1);
  DrawLettersLetter(p, LettersLetter::kRight2);
}

}  // namespace

void DrawLettersPicture(Activities& p, uint8_t index, LettersPlace place) {
  const PictureCode code = kPlaceCodes[static_cast<int>(place)];
  // The index stays set in the shared display state after the call.
  p.display.PictureSetIndex = index;
  SetPicturePlace(p, code.column, code.row);
  DrawPicture(p);
}

void ClearLettersPlace(Activities& p, LettersPlace place) {
  const PictureCode code = kPlaceCodes[static_cast<int>(place)];
  SetPicturePlace(p, code.column, code.row);
  ClearPictureFrame(p);
}

void DrawLettersLetter(Activities& p, LettersLetter which) {
  const LetterCell cell = kLetterCells[static_cast<int>(which)];
  // The remainder keeps the character inside the alphabet: 27 gives 1, drawn as 'b' on the left
  // and 'B' on the right.
  const uint8_t letter = static_cast<uint8_t>(p.letters.current_letter % 26);
  const uint8_t ch = static_cast<uint8_t>((cell.capital ? 'A' : 'a') + letter);
  DrawHalfColumnChar(p, cell.column, cell.row, ch);
}

void BlankRightLetter2(Activities& p) {
  const LetterCell cell = kLetterCells[static_cast<int>(LettersLetter::kRight2)];
  DrawHalfColumnChar(p, cell.column, cell.row, ' ');
}

void DrawRewardFrame(Activities& p, uint8_t code) {
  switch (code) {
    // Codes 1 to 4 are the four pairings of upper left picture 3 or 4 with upper right picture 5
    // or 6; the lower row is the same in each.
    case 1:
      DrawLettersPicture(p, 4, LettersPlace::kUpperLeft);
      DrawLettersPicture(p, 6, LettersPlace::kUpperRight);
      DrawLowerRowWithLetters(p);
      break;
    case 2:
      DrawLettersPicture(p, 3, LettersPlace::kUpperLeft);
      DrawLettersPicture(p, 5, LettersPlace::kUpperRight);
      DrawLowerRowWithLetters(p);
      break;
    case 3:
      DrawLettersPicture(p, 4, LettersPlace::kUpperLeft);
      DrawLettersPicture(p, 5, LettersPlace::kUpperRight);
      DrawLowerRowWithLetters(p);
      break;
    case 4:
      DrawLettersPicture(p, 3, LettersPlace::kUpperLeft);
      DrawLettersPicture(p, 6, LettersPlace::kUpperRight);
      DrawLowerRowWithLetters(p);
      break;
    case 5:
      DrawLettersPicture(p, 3, LettersPlace::kUpperLeft);
      DrawLettersPicture(p, 2, LettersPlace::kLowerLeft);
      DrawLettersLetter(p, LettersLetter::kLeft1);
      DrawLettersLetter(p, LettersLetter::kLeft2);
      // Clear the upper place before drawing the lower one: they overlap, and the other order
      // would wipe part of the new picture.
      ClearLettersPlace(p, LettersPlace::kUpperRight);
      DrawLettersPicture(p, 0, LettersPlace::kLowerRight);
      DrawLettersLetter(p, LettersLetter::kRight2);
      break;
    case 7:
      // Code 5 with the sides exchanged: here the left side loses its upper picture and its first
      // letter.
      ClearLettersPlace(p, LettersPlace::kUpperLeft);
      DrawLettersPicture(p, 0, LettersPlace::kLowerLeft);
      DrawLettersLetter(p, LettersLetter::kLeft2);
      DrawLettersPicture(p, 5, LettersPlace::kUpperRight);
      DrawLettersPicture(p, 2, LettersPlace::kLowerRight);
      DrawLettersLetter(p, LettersLetter::kRight1);
      DrawLettersLetter(p, LettersLetter::kRight2);
      break;
    case 9:
      // The layout a new letter is drawn into.
      DrawLettersPicture(p, 3, LettersPlace::kUpperLeft);
      DrawLettersPicture(p, 2, LettersPlace::kLowerLeft);
      ClearLettersPlace(p, LettersPlace::kUpperRight);
      DrawLettersPicture(p, 0, LettersPlace::kLowerRight);
      break;
    default:
      // An unlisted code, such as 6 or 8, draws nothing, so the target keeps the frame before it.
      break;
  }
}

void PlayLettersReward(Activities& p) {
  for (const RewardStep& step : LettersRewardScript) {
    // DrawRewardFrame uses whatever target is current, so page 0 is chosen again for each step.
    SetTarget(p, 0);
    DrawRewardFrame(p, step.frame);
    ShowPage(p, 0);
    PlayNote(p, step.degree, 1);
  }
}

}  // namespace bj
