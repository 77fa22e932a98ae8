// SPDX-License-Identifier: GPL-3.0-or-later
// Text as a JSON string, for the trace and the report's figures. Bytes
// outside printable ASCII are written as \u00XX, so that any text (a file
// name in another encoding) gives valid JSON.
#pragma once

#include <string>
#include <string_view>

namespace bj::platform {

std::string JsonString(std::string_view text);

}  // namespace bj::platform
