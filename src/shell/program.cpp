// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include "display/pages.h"

namespace bj {

Program::Program(platform::Pc& machine) : pc(machine) {
  SelectTarget(*this);
}

}  // namespace bj
