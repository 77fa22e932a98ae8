// SPDX-License-Identifier: GPL-3.0-or-later
// The 8 x 8 character font of the text output in graphics mode: one byte
// per line from the top, bit 7 the leftmost pixel. Codes 0..127; codes
// without a drawing are blank.
#pragma once

#include <array>
#include <cstdint>

namespace bj::platform {

using TextGlyph = std::array<uint8_t, 8>;

const TextGlyph& TextFontGlyph(uint8_t code);

}  // namespace bj::platform
