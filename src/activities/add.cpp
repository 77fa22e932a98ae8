// The Add activity (first version: its backdrop, left with Return).
#include "activities/activities.h"
#include "display/pages.h"
#include "display/scenes.h"
#include "shell/keyboard.h"
#include "shell/program.h"

namespace bj {

void RunAdd(Program& p) {
  SetTarget(p, 0);
  ShowSceneNumber(p, 3);
  ShowPage(p, 0);
  while (ReadKey(p).ch != kReturn) {
  }
}

}  // namespace bj
