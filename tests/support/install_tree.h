// SPDX-License-Identifier: GPL-3.0-or-later
// This build installed with `cmake --install` into a scratch prefix, as a
// user or a package would have it.
#pragma once

#include <filesystem>
#include <string>

namespace bj::testing {

class InstalledTree {
 public:
  // Installs into a fresh folder under the temporary folder; ok() tells
  // whether it worked, log() what cmake said.
  InstalledTree();
  ~InstalledTree();
  InstalledTree(const InstalledTree&) = delete;
  InstalledTree& operator=(const InstalledTree&) = delete;

  bool ok() const { return ok_; }
  const std::string& log() const { return log_; }
  const std::filesystem::path& prefix() const { return prefix_; }
  std::filesystem::path Program() const { return prefix_ / "bin" / "bramblejoy"; }

 private:
  std::filesystem::path prefix_;
  std::string log_;
  bool ok_ = false;
};

}  // namespace bj::testing
