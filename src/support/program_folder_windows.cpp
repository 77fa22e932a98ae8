// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <string>

#include "support/program_folder.h"
#include "support/support_names.h"

namespace bj::support {

// Windows names the running program's file itself, whatever argv[0] says.
std::filesystem::path ProgramFolder(const char*) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

}  // namespace bj::support
