// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include <memory>

#include "display/pages.h"

namespace bj {

// Builds the whole state and runs it on a machine. ActivityStore is built before Shell, which is
// handed the activities' states, and the prompt hooks keep a pointer to this object, which cannot
// be copied.
Program::Program(platform::Pc& machine)
    : Services(machine),
      ActivityStore(),
      Shell(machine, ActivityStates{draw_state, names_state, match_state, letters_state,
                                    alphabet_state, count_state, sequence_state, add_state}) {
  prompt_screen.keep = [this] { KeepScreenForPrompt(*this); };
  prompt_screen.restore = [this] { RestoreScreenAfterPrompt(*this); };
}

void RunProgram(platform::Pc& pc, std::span<EventListener* const> listeners) {
  auto program = std::make_unique<Program>(pc);
  // Joined before the run starts, so that listeners hear the start-up events too.
  for (EventListener* listener : listeners) program->events.Listen(*listener);
  RunProgram(*program);
}

}  // namespace bj
