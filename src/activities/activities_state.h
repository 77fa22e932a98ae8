// SPDX-License-Identifier: GPL-3.0-or-later
// State of the activities layer: what the lessons share, and a reference to
// each activity's own state. Those are defined in headers of their own,
// which only that activity and shell/program.h (which holds them) include,
// so a change to one activity's state rebuilds only that activity and the
// program's composition.
#pragma once

#include <cstdint>

#include "activities/lesson_state.h"
#include "display/display_state.h"
#include "sound/sound_state.h"

namespace bj {

struct DrawState;
struct NamesState;
struct MatchState;
struct LettersState;
struct AlphabetState;
struct CountState;
struct SequenceState;
struct AddState;

struct ActivityStates {
  DrawState& draw;
  NamesState& names;
  MatchState& match;
  LettersState& letters;
  AlphabetState& alphabet;
  CountState& count;
  SequenceState& sequence;
  AddState& add;
};

struct Activities : Display, Sound, ActivityStates {
  Activities(platform::ProgramPc& machine, const ActivityStates& states)
      : Services(machine), Display(machine), Sound(machine), ActivityStates(states) {}

  LessonShared lesson;
};

}  // namespace bj
