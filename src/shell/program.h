// SPDX-License-Identifier: GPL-3.0-or-later
// The one program state. Every routine of the program takes it by
// reference; a test makes a fresh instance for each case.
#pragma once

#include "activities/add_state.h"
#include "activities/alphabet_state.h"
#include "activities/count_state.h"
#include "activities/draw_state.h"
#include "activities/lesson_state.h"
#include "activities/letters_state.h"
#include "activities/match_state.h"
#include "activities/names_state.h"
#include "activities/sequence_state.h"
#include "disk/disk_state.h"
#include "display/display_state.h"
#include "platform/pc.h"
#include "shell/shell_state.h"
#include "sound/sound_state.h"

namespace bj {

struct Program {
  explicit Program(platform::Pc& machine);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Pc& pc;
  ShellState shell;
  InputState input;
  DisplayState display;
  SoundState sound;
  SectorRequest request;
  uint32_t diskPrompts = 0;  // insert-disk prompts shown so far
  LessonShared lesson;
  DrawState draw;
  NamesState names;
  MatchState match;
  LettersState letters;
  AlphabetState alphabet;
  CountState count;
  SequenceState sequence;
  AddState add;
};

// Thrown by StopDemo: abandons whatever runs and resumes the main loop at
// its menu rebuild.
struct DemoStopped {};

// Start-up and the main loop. Returns only by exception (QuitRequested
// from the host).
void RunProgram(Program& p);

}  // namespace bj
