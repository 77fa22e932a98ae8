// SPDX-License-Identifier: GPL-3.0-or-later
// mkdisk: builds the data disk image from the artwork sources, or writes an
// image's contents back out as sources and contact sheets, or checks the
// sources and reports every scene's and picture's coded size.
//
//   mkdisk --assets DIR --out IMAGE
//   mkdisk --check DIR
//   mkdisk --extract IMAGE --out DIR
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
               "usage: mkdisk --assets DIR --out IMAGE\n"
               "       mkdisk --check DIR\n"
               "       mkdisk --extract IMAGE --out DIR\n");
  return 2;
}

// Builds the disk from the sources and says what is wrong with them;
// true when nothing is.
bool AssembleAndReport(const std::string& assets, mkdisk::Assembly& assembly) {
  assembly = mkdisk::AssembleDisk(assets);
  for (const std::string& warning : assembly.report.warnings) {
    std::fprintf(stderr, "mkdisk: warning: %s\n", warning.c_str());
  }
  for (const mkdisk::SourceError& error : assembly.errors) mkdisk::PrintError(error);
  return assembly.errors.empty();
}

int Assemble(const std::string& assets, const std::string& out) {
  mkdisk::Assembly assembly;
  if (!AssembleAndReport(assets, assembly)) return 1;
  if (!mkdisk::WriteBinaryFile(out, assembly.image)) {
    mkdisk::PrintError({out, "cannot be written"});
    return 1;
  }
  mkdisk::PrintSizeTable(assembly.report);
  return 0;
}

// The whole build without writing an image: every rule checked, and the
// sizes reported even when some source is refused.
int Check(const std::string& assets) {
  mkdisk::Assembly assembly;
  const bool good = AssembleAndReport(assets, assembly);
  mkdisk::PrintCheckTable(assembly.report);
  return good ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets, check, extract, out;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--assets") == 0 && hasValue) {
      assets = argv[++i];
    } else if (std::strcmp(argv[i], "--check") == 0 && hasValue) {
      check = argv[++i];
    } else if (std::strcmp(argv[i], "--extract") == 0 && hasValue) {
      extract = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      out = argv[++i];
    } else {
      return Usage();
    }
  }
  const int modes = !assets.empty() + !check.empty() + !extract.empty();
  if (modes != 1 || out.empty() != !check.empty()) return Usage();
  try {
    if (!check.empty()) return Check(check);
    if (!assets.empty()) return Assemble(assets, out);
    return mkdisk::ExtractDisk(extract, out);
  } catch (const mkdisk::SourceError& error) {
    mkdisk::PrintError(error);
    return 1;
  }
}
