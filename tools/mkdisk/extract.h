// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a data disk image back out as artwork sources (which assemble to
// the same image) and contact sheets.
#pragma once

#include <string>

namespace mkdisk {

// Returns the exit status; errors are printed.
int ExtractDisk(const std::string& image, const std::string& out);

}  // namespace mkdisk
