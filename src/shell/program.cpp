#include "shell/program.h"

#include "display/pages.h"

namespace bj {

Program::Program(platform::Pc& machine) : pc(machine) {
  SelectTarget(*this);
}

}  // namespace bj
