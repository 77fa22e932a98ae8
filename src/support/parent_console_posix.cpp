// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux a program's output is wherever it was started from already.
#include "support/parent_console.h"
#include "support/support_names.h"

namespace bj::support {

void PrintIntoParentConsole() {}

}  // namespace bj::support
