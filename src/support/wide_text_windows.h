// SPDX-License-Identifier: GPL-3.0-or-later
// Windows keeps its own texts (names, a locale's words) in UTF-16; the
// program's are UTF-8.
#pragma once

#include "support/support_names.h"

#include <string>
#include <string_view>

namespace bj::support {

// Empty when `wide` is not well-formed UTF-16.
std::string Utf8FromWide(std::wstring_view wide);
// In the system's code page, as the program's file calls take names there;
// empty when a character has no place in it (never a look-alike).
std::string AnsiFromWide(std::wstring_view wide);

}  // namespace bj::support
