// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a file can serve as the data disk, told in words a user can act
// on, before the program starts on it.
#pragma once

#include <string>

namespace bj::platform {

// Empty when the file is a readable image of the right size; otherwise one
// sentence saying what is wrong with it.
std::string DiskImageProblem(const std::string& path);

}  // namespace bj::platform
