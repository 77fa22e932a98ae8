// SPDX-License-Identifier: GPL-3.0-or-later
// The plus and equals signs of the Add lesson. The BigFont has none; glyph
// set A keeps them in cells 112..115 in the BigFont format, and while Add
// runs they take the places of "Y" and "Z".
#include <algorithm>
#include <array>

#include "activities/activities_state.h"
#include "activities/add_lesson.h"
#include "activities/add_state.h"
#include "display/display_state.h"

namespace bj {
namespace {

constexpr int kEntryBytes = 16;

struct SignSwap {
  uint8_t setACell;
  uint8_t bigFontGlyph;
};
// Plus top and bottom for "Y", equals top and bottom for "Z".
constexpr std::array<SignSwap, 4> kSignSwaps = {
    {{112, 0x29}, {113, 0x39}, {114, 0x2A}, {115, 0x3A}}};

}  // namespace

void ExchangeSignGlyphs(Activities& p) {
  auto& banks = p.display.banks;
  for (const SignSwap& swap : kSignSwaps) {
    const auto cell = banks.begin() + kSetAOffset + kEntryBytes * swap.setACell;
    const auto glyph = banks.begin() + kBigFontOffset + kEntryBytes * swap.bigFontGlyph;
    std::swap_ranges(cell, cell + kEntryBytes, glyph);
  }
  p.add.signs_exchanged = !p.add.signs_exchanged;
}

SignGlyphsInForce::SignGlyphsInForce(Activities& p) : p_(p) {
  if (!p_.add.signs_exchanged) ExchangeSignGlyphs(p_);
}

SignGlyphsInForce::~SignGlyphsInForce() {
  if (p_.add.signs_exchanged) ExchangeSignGlyphs(p_);
}

}  // namespace bj
