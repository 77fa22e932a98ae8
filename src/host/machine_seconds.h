// SPDX-License-Identifier: GPL-3.0-or-later
// Machine times written in seconds by a user (--until, --shot, key
// scripts). The clock counts 64-bit cycles, about 15 million million
// seconds; times are held well inside that, so that whatever the program
// adds to them on its way cannot wrap.
#pragma once

#include <optional>
#include <string_view>

#include "host/host_names.h"
#include "platform/machine_clock.h"

namespace bj::host {

// About 31,700 years of machine time.
inline constexpr double kLongestMachineSeconds = 1e12;

// A plain decimal number of seconds ("12", "0.5", "1e3") from 0 to
// kLongestMachineSeconds; nothing for anything else (NaN, infinities,
// negatives, trailing text).
std::optional<Cycles> MachineTimeFromText(std::string_view text);

}  // namespace bj::host
