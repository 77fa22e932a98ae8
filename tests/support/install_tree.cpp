// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/install_tree.h"
#include "support/every_layer.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace bj::testing {

namespace fs = std::filesystem;

InstalledTree::InstalledTree() {
  // mkdtemp writes the name it chose into this array, so it has to be writable.
  char pattern[] = "/tmp/bj_install_XXXXXX";
  // On failure prefix_ stays empty, which tells the destructor that there is nothing to remove.
  if (!mkdtemp(pattern)) {
    log_ = "cannot make a scratch folder";
    return;
  }
  prefix_ = pattern;
  const fs::path log_file = prefix_ / "install.log";
  const std::string command = std::string("'") + BRAMBLEJOY_CMAKE + "' --install '" +
                              BRAMBLEJOY_BUILD_DIR + "' --prefix '" + (prefix_ / "usr").string() +
                              "' > '" + log_file.string() + "' 2>&1";
  ok_ = std::system(command.c_str()) == 0;
  std::ifstream in(log_file);
  log_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  fs::remove(log_file);
  // From here on prefix_ is one level below the scratch folder, which is why the destructor
  // removes its parent.
  prefix_ /= "usr";
}

InstalledTree::~InstalledTree() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  if (!prefix_.empty()) fs::remove_all(prefix_.parent_path(), ec);
}

}  // namespace bj::testing
