// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/dispatch.h"

#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/lesson.h"
#include "display/pages.h"

namespace bj {

const std::array<ActivityRoutine, 8> ActivityTable = {
    RunDraw, RunNames, RunMatch, RunLetters, RunAlphabet, RunCount, RunSequence, RunAdd,
};

namespace {

// Reports the end of an activity however it ends.
struct ActivityScope {
  Activities& p;
  int id;
  ActivityScope(Activities& program, int activity) : p(program), id(activity) {
    p.pc.trace().Activity(id, true);
  }
  ~ActivityScope() { p.pc.trace().Activity(id, false); }
  ActivityScope(const ActivityScope&) = delete;
  ActivityScope& operator=(const ActivityScope&) = delete;
};

}  // namespace

void DispatchActivity(Activities& p, uint8_t item) {
  SetTarget(p, 1);
  ShowPage(p, 1);
  const int id = item <= 6 ? item : 7;
  const ActivityScope scope(p, id);
  try {
    ActivityTable[id](p);
  } catch (const ActivityLeft&) {
  }
}

}  // namespace bj
