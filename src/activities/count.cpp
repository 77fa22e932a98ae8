// The Count activity (first version: its backdrop, left with Return).
#include "activities/activities.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "shell/keyboard.h"
#include "shell/program.h"

namespace bj {

void RunCount(Program& p) {
  SetTarget(p, 0);
  ShowSceneNumber(p, 11);
  ShowPage(p, 0);
  while (ReadKey(p).ch != kReturn) {
  }
}

}  // namespace bj
