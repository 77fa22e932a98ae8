// SPDX-License-Identifier: GPL-3.0-or-later
// A source file the disk tool cannot use, and why.
#pragma once

#include <string>
#include <vector>

namespace mkdisk {

struct SourceError {
  std::string file;
  std::string reason;
};

using SourceErrors = std::vector<SourceError>;

// Prints "mkdisk: <file>: <reason>" on stderr.
void PrintError(const SourceError& error);

}  // namespace mkdisk
