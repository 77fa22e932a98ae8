// SPDX-License-Identifier: GPL-3.0-or-later
// Text as a JSON string, for the trace and the report's figures. UTF-8 is
// written as it is, and only what JSON requires is escaped (the quote, the
// backslash, control bytes); a byte that is not well-formed UTF-8 (a file
// name in another encoding) becomes U+FFFD, so that any text gives valid
// JSON.
#pragma once

#include "support/support_names.h"

#include <string>
#include <string_view>

namespace bj::support {

std::string JsonString(std::string_view text);

}  // namespace bj::support
