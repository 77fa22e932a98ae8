// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen shown once at start-up.
#pragma once

#include <string_view>

namespace bj {

struct Shell;

// Each exactly 120 characters (three rows of 40) and a closing "$".
extern const std::string_view TitleNotice;
extern const std::string_view CreditsText;

void ShowTitle(Shell& p);

}  // namespace bj
