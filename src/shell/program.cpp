// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include <memory>

#include "display/pages.h"

namespace bj {

Program::Program(platform::Pc& machine)
    : Services(machine),
      ActivityStore(),
      Shell(machine, ActivityStates{drawState, namesState, matchState, lettersState, alphabetState,
                                    countState, sequenceState, addState}) {
  promptScreen.keep = [this] { KeepScreenForPrompt(*this); };
  promptScreen.restore = [this] { RestoreScreenAfterPrompt(*this); };
}

void RunProgram(platform::Pc& pc, std::span<EventListener* const> listeners,
                const LaunchOptions& launch) {
  auto program = std::make_unique<Program>(pc);
  program->launch = launch;
  for (EventListener* listener : listeners) program->events.Listen(*listener);
  RunProgram(*program);
}

}  // namespace bj
