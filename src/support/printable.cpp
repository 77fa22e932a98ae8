// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/printable.h"
#include "support/support_names.h"

#include <cstdio>

#include "support/utf8.h"

namespace bj::support {
namespace {

// The length of the well-formed UTF-8 sequence at text[i] that stands for
// a printable character (no C1 control, such as CSI); 0 when there is none.
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
  const Utf8Sequence sequence = Utf8SequenceAt(text, i);
  if (sequence.code >= 0x80 && sequence.code <= 0x9F) return 0;
  return sequence.length;
}

void Escape(unsigned char c, std::string& out) {
  // Four characters, such as \x1B, and the terminating null.
  char escaped[5];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
  out += escaped;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t limit) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // The limit counts bytes of output and is tested between whole characters or escapes, so none
    // is split, but the last may overrun: 59 bytes plus an escape make 63. Text that ends just
    // there gets no "..." note.
    if (out.size() >= limit) {
      out += "... (" + std::to_string(text.size()) + " bytes)";
      break;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) {
        Escape(c, out);
      } else {
        out += static_cast<char>(c);
      }
      ++i;
    } else if (const std::size_t length = PrintableSequence(text, i); length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Only one byte is consumed, so the next is judged afresh: C2 9B, a C1 control, comes out as
      // \xC2\x9B.
      Escape(c, out);
      ++i;
    }
  }
  return out;
}

}  // namespace bj::support
