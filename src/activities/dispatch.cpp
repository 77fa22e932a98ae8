// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/dispatch.h"

#include "activities/activities.h"
#include "activities/activities_state.h"
#include "activities/lesson.h"
#include "display/pages.h"
#include "services/tap_areas.h"

namespace bj {

const std::array<ActivityRoutine, kActivityCount> ActivityTable = {
    RunDraw, RunNames, RunMatch, RunLetters, RunAlphabet, RunCount, RunSequence, RunAdd,
};

namespace {

// Reports the start and the end of an activity however it ends; no part
// of the menu's picture stands for a key while it runs.
struct ActivityScope {
  Activities& p;
  ActivityId id;
  ActivityScope(Activities& program, ActivityId activity) : p(program), id(activity) {
    ClearTapAreas(p);
    p.events.Emit(event::Activity{static_cast<int>(id), true});
  }
  ~ActivityScope() {
    ClearTapAreas(p);
    p.events.Emit(event::Activity{static_cast<int>(id), false});
  }
  ActivityScope(const ActivityScope&) = delete;
  ActivityScope& operator=(const ActivityScope&) = delete;
};

}  // namespace

void DispatchActivity(Activities& p, uint8_t item) {
  SetTarget(p, 1);
  ShowPage(p, 1);
  const ActivityId id =
      item < static_cast<uint8_t>(ActivityId::kAdd) ? ActivityId{item} : ActivityId::kAdd;
  const ActivityScope scope(p, id);
  try {
    ActivityTable[static_cast<int>(id)](p);
  } catch (const ActivityLeft&) {
  }
}

}  // namespace bj
