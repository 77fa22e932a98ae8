// SPDX-License-Identifier: GPL-3.0-or-later
// Text as a JSON string: UTF-8 passes as it is (a French reason, a
// pupil's name in Greek), only what JSON requires is escaped, and bytes
// that are no UTF-8 still give a valid string, each as U+FFFD.
#include "support/json_string.h"
#include "support/every_layer.h"

#include <gtest/gtest.h>

namespace bj::platform {
namespace {

TEST(JsonString, KeepsUtf8AndEscapesOnlyWhatJsonRequires) {
  const struct {
    const char* what;
    std::string_view text;
    std::string_view json;
  } kCases[] = {
      {"plain", "Match", R"("Match")"},
      {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
      {"control bytes", std::string_view("\n\t\x01\0", 4), R"("\u000a\u0009\u0001\u0000")"},
      {"DEL needs no escape", "\x7f", "\"\x7f\""},
      {"accents", "il ne s'agit pas d'un enregistrement: élève Zoë",
       "\"il ne s'agit pas d'un enregistrement: élève Zoë\""},
      {"Greek and an emoji", "Νίκος 🐻", "\"Νίκος 🐻\""},
      {"a Latin-1 byte", "caf\xe9.keys", "\"caf\xEF\xBF\xBD.keys\""},
      {"an overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"a surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"cut short at the end", "ab\xE2\x82", "\"ab\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JsonString(c.text), c.json);
  }
}

}  // namespace
}  // namespace bj::platform
