// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the page put the screen up only when the machine says it
// changed: a writer of display memory that does not say so leaves a stale
// picture on the screen.
#include <gtest/gtest.h>

#include <cstring>

#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

TEST(VideoGeneration, EveryChangeOfTheScreenInTheFirstDemonstrationIsCounted) {
  testing::Machine m;
  std::vector<uint8_t> seen(platform::kVideoBytes, 0);
  uint64_t seen_generation = m.pc.VideoGeneration();
  platform::Cycles next_look = 0;
  int changes = 0;
  int uncounted = 0;
  double first_uncounted = -1;
  auto base = m.host.watch;
  m.host.watch = [&, base](platform::Pc& pc) {
    base(pc);
    if (pc.Now() < next_look) return;
    next_look = pc.Now() + platform::CyclesFromMicros(2000);
    if (std::memcmp(seen.data(), pc.Video(), seen.size()) != 0) {
      ++changes;
      if (pc.VideoGeneration() == seen_generation) {
        if (uncounted++ == 0) first_uncounted = platform::SecondsFromCycles(pc.Now());
      }
      std::memcpy(seen.data(), pc.Video(), seen.size());
    }
    seen_generation = pc.VideoGeneration();
  };
  // The first demonstration visits every activity, the Names show and
  // Draw's fill among them.
  m.RunProgramUntil(330);
  EXPECT_GT(changes, 1000);
  EXPECT_EQ(uncounted, 0) << "first at " << first_uncounted << " s";
}

}  // namespace
}  // namespace bj
