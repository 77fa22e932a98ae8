// SPDX-License-Identifier: GPL-3.0-or-later
// The table of sizes the tool prints after building a disk, so that the
// artists can see how much of each budget their work takes.
#pragma once

#include <cstddef>
#include <string>

namespace mkdisk {

struct DiskReport;

void PrintSizeTable(const DiskReport& report);

// 77824 as "77,824".
std::string Thousands(std::size_t n);

}  // namespace mkdisk
