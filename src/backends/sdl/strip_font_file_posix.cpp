// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux the grown-ups' texts are drawn in the font that fontconfig
// gives for "sans-serif", as the desktop's own programs are.
#include <fontconfig/fontconfig.h>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/strip_font.h"

namespace bj::sdl {

std::string FindStripFontFile() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  if (pattern) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file = reinterpret_cast<const char*>(path);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return file;
}

}  // namespace bj::sdl
