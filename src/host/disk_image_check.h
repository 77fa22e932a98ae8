// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a file can serve as the data disk, told in words a user can act
// on, before the program starts on it; and the choice of the disk at
// start, the same for the window and the headless runner.
#pragma once

#include "host/host_names.h"

#include <string>

namespace bj::host {

// Empty when the file is a readable image of the right size that is not
// plainly something else (every byte the same, as in a file of zeros);
// otherwise one sentence saying what is wrong with it.
std::string DiskImageProblem(const std::string& path);

struct DiskChoice {
  std::string path;
  // A disk named on the command line that cannot serve: the run must not
  // start (exit status 1).
  std::string refusal;
  // The installed disk is missing or bad: the program starts and asks for
  // its disk.
  std::string warning;
};

// The image named (which must be good) or, when `named` is empty, the
// installed one (which may be missing). `remedy` ends the warning: what
// the user can do about a missing installed disk.
DiskChoice ChooseDisk(const std::string& named, const char* argv0, const std::string& remedy);

}  // namespace bj::host
