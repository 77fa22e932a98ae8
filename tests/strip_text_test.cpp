// SPDX-License-Identifier: GPL-3.0-or-later
// The adults' lettering in the PC's font: translated messages keep their
// letters without accents, and broken UTF-8 cannot throw the text off.
#include <gtest/gtest.h>

#include "backends/sdl/strip_text.h"
#include "support/every_layer.h"

namespace bj {
namespace {

TEST(FontLetters, TranslatedWordsKeepTheirLettersAndWidth) {
  const struct {
    const char* utf8;
    const char* letters;
  } kCases[] = {
      {"Sound off", "Sound off"},
      {"Son coup\xc3\xa9", "Son coupe"},  // é
      {"Gro\xc3\x9f"
       "e Pause f\xc3\xbcr",
       "Grosse Pause fuer"},                                      // ß, ü
      {"Adultes\xe2\x80\xaf: maintenez", "Adultes : maintenez"},  // narrow no-break space
      {"\xc5\x93uvre", "oeuvre"},                                 // œ
      {"D\xc5\xbawi\xc4\x99k wy\xc5\x82\xc4\x85"
       "czony",
       "Dzwiek wylaczony"},  // ź, ę, ł, ą
      {"Zvuk vypnut, \xc5\x99\xc3\xa1"
       "dek",
       "Zvuk vypnut, radek"},                                     // ř, á
      {"Ses kapal\xc4\xb1, \xc4\xb0\xc5\x9f", "Ses kapali, Is"},  // ı, İ, ş
      {"\xe2\x80\x9e"
       "\xc5\xbb"
       "aba\xe2\x80\x9d",
       "\"Zaba\""},                   // „Ż”
      {"bad \xc3 end", "bad ? end"},  // a cut sequence
      {"\xff\xfe", "??"},             // no UTF-8 at all
      {"\xe2\x9c\x93", "?"},          // a sign the font lacks
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(sdl::FontLetters(c.utf8), c.letters) << c.utf8;
    EXPECT_EQ(sdl::TextWidth(c.utf8), 8 * static_cast<int>(std::string(c.letters).size()));
  }
}

}  // namespace
}  // namespace bj
