// SPDX-License-Identifier: GPL-3.0-or-later
// Well-formed UTF-8, for the writers that pass outside text on (the error
// lines, the report's JSON).
#pragma once

#include "support/support_names.h"

#include <cstddef>
#include <string_view>

namespace bj::support {

struct Utf8Sequence {
  std::size_t length = 0;  // 0: none
  char32_t code = 0;
};

// The well-formed sequence of two to four bytes at text[at] (no overlong
// form, no surrogate, nothing past U+10FFFF); length 0 when there is none.
Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t at);

}  // namespace bj::support
