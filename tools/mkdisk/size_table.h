// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of sizes the tool prints, so that the artists can see how much
// of each budget their work takes: a short one after building a disk, and
// one with every picture's coded size for a check of the sources.
#pragma once

#include <cstddef>
#include <string>

namespace mkdisk {

struct DiskReport;

void PrintSizeTable(const DiskReport& report);
void PrintCheckTable(const DiskReport& report);

// 77824 as "77,824".
std::string Thousands(std::size_t n);

}  // namespace mkdisk
