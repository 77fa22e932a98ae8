// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no fontconfig, and its own fonts differ from one edition
// to the next: the program ships its font (BRAMBLEJOY_STRIP_FONT, which
// covers every catalogue's letters) and finds it beside itself.
#include <filesystem>
#include <system_error>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/strip_font.h"
#include "support/program_folder.h"

namespace bj::sdl {

std::string FindStripFontFile() {
  const std::filesystem::path folder = ProgramFolder(nullptr);
  if (folder.empty()) return {};
  const std::filesystem::path file = folder / BRAMBLEJOY_STRIP_FONT;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  // SDL_ttf opens files by their UTF-8 names, whatever the code page.
  const std::u8string name = file.u8string();
  return {name.begin(), name.end()};
}

}  // namespace bj::sdl
