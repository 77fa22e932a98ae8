// SPDX-License-Identifier: GPL-3.0-or-later
// The headless runner's command line: bramblejoy --headless [options].
#pragma once

namespace bj::platform {

// Runs the program headless; returns the process exit status.
int RunHeadless(int argc, char** argv);

}  // namespace bj::platform
