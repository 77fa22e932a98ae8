// SPDX-License-Identifier: GPL-3.0-or-later
// The name of the account the program runs under, as the system keeps it
// (account_name_posix.cpp, account_name_windows.cpp).
#pragma once

#include "support/support_names.h"

#include <string>

namespace bj::support {

// In UTF-8 on Windows, as the system has it elsewhere; empty when the
// system tells none.
std::string ThisAccountName();

}  // namespace bj::support
