// SPDX-License-Identifier: GPL-3.0-or-later
#include "source_error.h"

#include <cstdio>

namespace mkdisk {

// Writes one error to stderr, apart from the tables printed on stdout.
void PrintError(const SourceError& error) {
  std::fprintf(stderr, "mkdisk: %s: %s\n", error.file.c_str(), error.reason.c_str());
}

}  // namespace mkdisk
