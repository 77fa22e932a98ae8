// SPDX-License-Identifier: GPL-3.0-or-later
// mkdisk: builds the data disk image from the artwork sources, or writes an
// image's contents back out as sources and contact sheets.
//
//   mkdisk --assets DIR --out IMAGE [--verbose]
//   mkdisk --extract IMAGE --out DIR
//
// --verbose prints the table of what each part takes on the disk.
#include <cstdio>
#include <cstring>
#include <string>

#include "assemble.h"
#include "binary_file.h"
#include "extract.h"
#include "size_table.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: mkdisk --assets DIR --out IMAGE [--verbose]\n"
               "       mkdisk --extract IMAGE --out DIR\n");
  return 2;
}

int Assemble(const std::string& assets, const std::string& out, bool verbose) {
  const mkdisk::Assembly assembly = mkdisk::AssembleDisk(assets);
  for (const std::string& warning : assembly.report.warnings) {
    std::fprintf(stderr, "mkdisk: warning: %s\n", warning.c_str());
  }
  if (!assembly.errors.empty()) {
    for (const mkdisk::SourceError& error : assembly.errors) mkdisk::PrintError(error);
    return 1;
  }
  if (!mkdisk::WriteBinaryFile(out, assembly.image)) {
    mkdisk::PrintError({out, "cannot be written"});
    return 1;
  }
  if (verbose) mkdisk::PrintSizeTable(assembly.report);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets, extract, out;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--assets") == 0 && hasValue) {
      assets = argv[++i];
    } else if (std::strcmp(argv[i], "--extract") == 0 && hasValue) {
      extract = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--verbose") == 0) {
      verbose = true;
    } else {
      return Usage();
    }
  }
  if (out.empty() || assets.empty() == extract.empty()) return Usage();
  try {
    if (!assets.empty()) return Assemble(assets, out, verbose);
    return mkdisk::ExtractDisk(extract, out);
  } catch (const mkdisk::SourceError& error) {
    mkdisk::PrintError(error);
    return 1;
  }
}
