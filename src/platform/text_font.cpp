// Placeholder: a blank font until the real glyphs are drawn.
#include "platform/text_font.h"

namespace bj::platform {

const TextGlyph& TextFontGlyph(uint8_t /*code*/) {
  static const TextGlyph blank{};
  return blank;
}

}  // namespace bj::platform
