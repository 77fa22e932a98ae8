// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>

#include "platform/text_font.h"
#include "support/every_layer.h"

namespace bj::platform {
namespace {

TEST(TextFont, DrawsEveryPrintableCharacterOnceAndApart) {
  std::map<TextGlyph, int> seen;
  for (int code = 0; code < 128; ++code) {
    SCOPED_TRACE(code);
    const TextGlyph& glyph = TextFontGlyph(static_cast<uint8_t>(code));
    int lit = 0;
    for (const uint8_t line : glyph) {
      lit += line != 0;
      // The rightmost column stays dark, so neighbouring characters never
      // touch.
      EXPECT_EQ(line & 0x01, 0);
    }
    if (code <= 0x20 || code == 0x7F) {
      EXPECT_EQ(lit, 0) << "control codes and the space are blank";
      continue;
    }
    EXPECT_GT(lit, 0) << "character " << static_cast<char>(code) << " has no drawing";
    const auto [at, fresh] = seen.emplace(glyph, code);
    EXPECT_TRUE(fresh) << static_cast<char>(code) << " looks the same as "
                       << static_cast<char>(at->second);
  }
  // Codes with the top bit set print as the code without it.
  EXPECT_EQ(TextFontGlyph('A' | 0x80), TextFontGlyph('A'));
}

}  // namespace
}  // namespace bj::platform
