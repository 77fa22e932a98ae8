// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text (a key-script line, a command-line value) made fit to echo
// in an error line: control bytes written as \xNN, and anything longer
// than a terminal line cut, so that a huge or binary input still gives one
// short, readable line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bj::platform {

inline constexpr std::size_t kEchoLimit = 60;

std::string Printable(std::string_view text, std::size_t limit = kEchoLimit);

}  // namespace bj::platform
