// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/printable.h"

#include <cstdio>

namespace bj::platform {
namespace {

// The length of the well-formed UTF-8 sequence at text[i] that stands for
// a printable character (no C1 control, no surrogate, no overlong form);
// 0 when there is none.
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
  // Offsets are relative to i. The cast keeps bytes from 0x80 up from turning negative where char
  // is signed.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  // C0 and C1 could only begin overlong forms, and leads above F4 would pass 0x10FFFF, so the
  // ranges leave them out.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // This must come before the loop below, which reads up to text[i + length - 1].
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(k) & 0x3F);
  }
  // Indexed by length: the smallest code that needs that many bytes. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  if (code >= 0x80 && code <= 0x9F) return 0;  // C1 controls, such as CSI
  return length;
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

}  // namespace bj::platform
