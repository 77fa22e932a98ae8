// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures folder as Windows names it. Printing is not offered there
// yet: Ctrl+P says so, and Ctrl+S keeps a picture that can be printed.
#include <shlobj.h>
#include <windows.h>

#include <filesystem>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/window_keep_system.h"
#include "support/translate.h"

namespace bj::sdl {

std::string UserPicturesFolder() {
  std::filesystem::path folder;
  wchar_t* known = nullptr;
  if (::SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &known) == S_OK) folder = known;
  ::CoTaskMemFree(known);
  if (folder.empty()) {
    if (const wchar_t* profile = ::_wgetenv(L"USERPROFILE"); profile && *profile) {
      folder = std::filesystem::path(profile) / L"Pictures";
    }
  }
  // In the file calls' own encoding, as every other name the program
  // opens; the current folder when Windows names none.
  try {
    if (!folder.empty()) return folder.string();
  } catch (const std::exception&) {
  }
  return ".";
}

// The line Linux gives without lp, already in every language: there is
// no lp on Windows either.
WindowKeep::Said PrintPicture(const uint8_t*) {
  return {_("the picture is not printed: there is no printing here (the lp command)"), true};
}

}  // namespace bj::sdl
