// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's printed lines go. A Windows program that opens no
// console of its own from the Start menu has none to print to: started
// from a console, it prints into that one.
#pragma once

#include "support/support_names.h"

namespace bj::support {

// Gives standard output and standard error whose handle is not already a
// file, a pipe or a console the console of the program that started this
// one, when it has one. Nothing changes on Linux. Called first in main.
void PrintIntoParentConsole();

}  // namespace bj::support
