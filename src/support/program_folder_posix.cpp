// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_folder.h"
#include "support/support_names.h"

namespace bj::support {

std::filesystem::path ProgramFolder(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // A successful absolute() clears `ec`, so the check below gives up only when neither source gave
  // a path.
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  if (ec) return {};
  return exe.parent_path();
}

}  // namespace bj::support
