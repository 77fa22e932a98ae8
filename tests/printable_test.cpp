// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text echoed in an error line: what reaches the terminal as it
// is (printable ASCII, well-formed UTF-8) and what is written as \xNN
// (controls of both ranges, bytes that are no UTF-8).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/every_layer.h"
#include "support/printable.h"

namespace bj::platform {
namespace {

TEST(Printable, KeepsTextAndWritesControlsAndBrokenUtf8AsEscapes) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain name.img", "plain name.img"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xBB", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xBB"},
      {"\x1B[2J\x07", "\\x1B[2J\\x07"},
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},           // CSI in UTF-8
      {"\xC2\x85", "\\xC2\\x85"},  // NEL
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"\xC3", "\\xC3"},                             // cut short at the end
      {"\xC3(", "\\xC3("},                           // cut short by another character
      {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong "/"
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Printable(c.text), c.shown);
  }
  EXPECT_EQ(PrintableLine(std::string(200, 'x')), std::string(200, 'x'));
}

}  // namespace
}  // namespace bj::platform
