// SPDX-License-Identifier: GPL-3.0-or-later
// The headless runner's command line: bramblejoy --headless [options].
#pragma once

#include "backends/headless/headless_names.h"

namespace bj::headless {

// Runs the program headless; returns the process exit status.
int RunHeadless(int argc, char** argv);

}  // namespace bj::headless
