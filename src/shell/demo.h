// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the demonstration: from then on ReadKey hands out the
// script's keys (services/demo_keys.h).
#pragma once

namespace bj {

struct Shell;

void StartDemo(Shell& p);

}  // namespace bj
