// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text (a key-script line, a command-line value) made fit to echo
// in an error line: control bytes (C0, DEL, and C1 such as the one-byte
// CSI in its UTF-8 form) and bytes that are not well-formed UTF-8 written as
// \xNN, and anything longer than a terminal line cut, so that a huge or
// binary input still gives one short, readable line that cannot steer the
// terminal.
#pragma once

#include "support/support_names.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace bj::support {

inline constexpr std::size_t kEchoLimit = 60;

std::string Printable(std::string_view text, std::size_t limit = kEchoLimit);

// A whole error line made safe the same way, however long: the last look
// before a line reaches the terminal, for file names echoed in it.
inline std::string PrintableLine(std::string_view line) {
  return Printable(line, std::string::npos);
}

}  // namespace bj::support
