// SPDX-License-Identifier: GPL-3.0-or-later
// What a parents' report counts in one session, worked out from the
// program's events alone, each with the machine time it came at: time in
// each activity, questions and how they were answered, the difficulty a
// lesson reached, what was missed, the names typed. The idle menu and the
// demonstration count for nothing.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/machine_clock.h"
#include "services/events.h"

namespace bj::report {

struct TimedEvent {
  platform::Cycles at = 0;
  ProgramEvent event;
};

// Whether the counting reads this kind of event (a replay keeps no others).
bool Counted(const ProgramEvent& event);

struct ActivityFigures {
  platform::Cycles time = 0;  // in the activity, outside the demonstration
  int questions = 0;
  int first_try = 0;    // right at the first key
  int after_wrong = 0;  // right after one or more wrong keys
  int unanswered = 0;   // left, or the session ended, before the right answer
  int level = 0;        // the highest lesson's number told; 0 for none
  int start_level = 0;  // the number the visit that reached it started at
  int menu_level = 0;   // the menu's Level (1 to 3) that visit started from
  int hints = 0;
};

struct SessionFigures {
  platform::Cycles time = 0;                  // in activities, outside the demonstration
  std::map<int, ActivityFigures> activities;  // by ActivityId, those entered
  // By ActivityId, the questions that had a wrong key, as the child saw
  // them (Letters' small letter, Add's "2 + 3", else the answer): how many
  // times each.
  std::map<int, std::map<std::string, int>> missed;
  // By ActivityId, then the question as seen: each key typed instead, how
  // often.
  std::map<int, std::map<std::string, std::map<std::string, int>>> instead;
  std::vector<std::string> names;  // typed in Names, in order
};

// Counts the events of one session that ended at `end`.
SessionFigures CountSession(std::span<const TimedEvent> events, platform::Cycles end);

}  // namespace bj::report
