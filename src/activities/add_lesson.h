// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the Add lesson that can be run on their own.
#pragma once

namespace bj {

struct Activities;

// Swaps cells 112..115 of glyph set A, byte for byte, with the BigFont
// glyphs of "Y" and "Z" (top and bottom halves). Run twice, it undoes
// itself; p.add.signs_exchanged tells which way the banks are.
void ExchangeSignGlyphs(Activities& p);

// Holds the sign glyphs exchanged for as long as it lives, however the
// lesson is left (Return, the end of the demonstration, the window
// closed).
class SignGlyphsInForce {
 public:
  explicit SignGlyphsInForce(Activities& p);
  ~SignGlyphsInForce();
  SignGlyphsInForce(const SignGlyphsInForce&) = delete;
  SignGlyphsInForce& operator=(const SignGlyphsInForce&) = delete;

 private:
  Activities& p_;
};

// One question on the visible screen: new addends for the current
// DifficultyIndex, the object groups below index 17, the sum line and
// its "?" places.
void AskAddQuestion(Activities& p);

// The round's end: picture 4 shown with a random tune, then the picture
// walks from the theme's start code to its end in two alternating frames.
void WalkPicture(Activities& p);

// One round from the current DifficultyIndex, with the sign glyphs already
// exchanged: a new theme, questions until the fifth counted answer, the
// walk, and the raise after a faultless round.
void PlayAddRound(Activities& p);

}  // namespace bj
