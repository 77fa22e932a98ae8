// SPDX-License-Identifier: GPL-3.0-or-later
// The one program state, composed from every layer's state and every
// activity's own. A test makes a fresh instance for each case; the
// backends start the program through RunProgram(platform::Pc&).
#pragma once

#include "activities/add_state.h"
#include "activities/alphabet_state.h"
#include "activities/count_state.h"
#include "activities/draw_state.h"
#include "activities/letters_state.h"
#include "activities/match_state.h"
#include "activities/names_state.h"
#include "activities/sequence_state.h"
#include "shell/run_program.h"
#include "shell/shell_state.h"

namespace bj {

// Storage of the activities' own states, a base so that it is built before
// the layers that refer to it.
struct ActivityStore {
  DrawState draw_state;
  NamesState names_state;
  MatchState match_state;
  LettersState letters_state;
  AlphabetState alphabet_state;
  CountState count_state;
  SequenceState sequence_state;
  AddState add_state;
};

struct Program : private ActivityStore, Shell {
  explicit Program(platform::Pc& machine);
};

}  // namespace bj
