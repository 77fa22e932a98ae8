// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/json_string.h"
#include "support/support_names.h"

#include <cstdio>

#include "support/utf8.h"

namespace bj::support {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    // Where plain char is signed, a byte such as 0xC3 would be negative and pass for a control
    // byte below.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
      ++i;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
      ++i;
    } else if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
    } else if (const std::size_t length = Utf8SequenceAt(text, i).length; length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Steps over one byte only, so that good text right after a bad byte is kept: 0xFF then "a"
      // gives U+FFFD and "a".
      out += kReplacement;
      ++i;
    }
  }
  return out + "\"";
}

}  // namespace bj::support
