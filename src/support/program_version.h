// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version, as the build has it from debian/changelog
// (cmake/changelog.cmake, the project's VERSION): what --version prints
// and what a recording names.
#pragma once

#include "support/support_names.h"

#include <string>

namespace bj::support {

const std::string& ProgramVersion();

}  // namespace bj::support
