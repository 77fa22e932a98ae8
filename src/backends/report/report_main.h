// SPDX-License-Identifier: GPL-3.0-or-later
// The report's command line: bramblejoy --report DIR [--out FILE]
// [--json] [--names] [--disk FILE].
#pragma once

namespace bj::report {

// Writes the report on the diary DIR; returns the process exit status.
int RunReport(int argc, char** argv);

}  // namespace bj::report
