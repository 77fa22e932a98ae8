// SPDX-License-Identifier: GPL-3.0-or-later
// The folder the running program's executable is in, where it looks for
// what the build or the install put beside it or under the prefix.
#pragma once

#include "support/support_names.h"

#include <filesystem>

namespace bj::support {

// As the system names the running program (/proc/self/exe, Windows'
// module name), else from argv0 (may be null); empty when neither tells.
std::filesystem::path ProgramFolder(const char* argv0);

}  // namespace bj::support
