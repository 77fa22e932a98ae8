// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_version.h"
#include "support/support_names.h"

#ifndef BRAMBLEJOY_VERSION
#error "the build defines BRAMBLEJOY_VERSION from the project's version"
#endif

namespace bj::support {

const std::string& ProgramVersion() {
  // Made at the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::string version = BRAMBLEJOY_VERSION;
  return version;
}

}  // namespace bj::support
