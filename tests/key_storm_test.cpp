// SPDX-License-Identifier: GPL-3.0-or-later
// Key storms: a child hammers the keyboard in every activity in turn, with
// every key the backends deliver, Num Lock flips, held keys, now and then
// Return and now and then the right answer. Here each activity gets a few
// machine minutes; tools/reliability/key_storm runs the same test for many
// machine hours (BRAMBLEJOY_STORM_HOURS per activity, BRAMBLEJOY_STORM_SEED).
//
// After every visit, on the idle menu: the menu came back after Return,
// glyph set A and the BigFont hold what the disk holds (Add gives its signs
// back on every way out), HalfColumnMode is clear and no demonstration
// runs. The sanitizer build adds: nothing read or written outside its
// buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

#include "disk/disk_image.h"
#include "platform/keymap.h"
#include "support/child_keys.h"
#include "support/every_layer.h"
#include "support/hang_watch.h"
#include "support/harness.h"
#include "support/visit_driver.h"

namespace bj {
namespace {

using testing::Stroke;
using testing::Visit;

constexpr int kActivities = 8;
const char* const kActivityNames[kActivities] = {"Draw",     "Names", "Match",    "Letters",
                                                 "Alphabet", "Count", "Sequence", "Add"};

double SecondsPerActivity() {
  if (const char* hours = std::getenv("BRAMBLEJOY_STORM_HOURS")) return std::atof(hours) * 3600;
  return 300;
}

uint32_t Seed() {
  if (const char* seed = std::getenv("BRAMBLEJOY_STORM_SEED")) {
    return static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));
  }
  return 20240601;
}

std::string CheckMenu(const Program& p, const std::vector<uint8_t>& image) {
  const auto& banks = p.display.banks;
  const auto same = [&](std::size_t at, int offset) {
    return std::equal(image.begin() + static_cast<std::ptrdiff_t>(at),
                      image.begin() + static_cast<std::ptrdiff_t>(at) + kBankBytes,
                      banks.begin() + offset);
  };
  if (!same(disk::kSetAAt, kSetAOffset)) return "glyph set A is not the disk's on the menu";
  if (!same(disk::kBigFontAt, kBigFontOffset)) return "the BigFont is not the disk's on the menu";
  if (p.display.HalfColumnMode != 0) return "HalfColumnMode is set on the menu";
  if (p.input.DemoActive) return "the demonstration runs during the storm";
  return {};
}

TEST(KeyStorm, EveryActivityComesBackToANormalMenu) {
  const double perActivity = SecondsPerActivity();
  const uint32_t seed = Seed();
  const std::vector<uint8_t> image = testing::BuiltImage();
  testing::Machine m(image);
  testing::ChildKeys child(seed);
  std::mt19937 lengths(seed + 1);

  std::unique_ptr<testing::VisitDriver> driver;
  // The next visit goes to the activity that has had the least time so
  // far, for a random while; the plan ends when each has had its share.
  const auto plan = [&]() -> std::optional<Visit> {
    const auto& in = driver->secondsIn();
    const int next = static_cast<int>(std::min_element(in.begin(), in.end()) - in.begin());
    if (in[next] >= perActivity) return std::nullopt;
    const bool lesson = next >= 2;
    const double seconds = std::uniform_real_distribution<double>(20, 240)(lengths);
    return Visit{next, seconds, [&child, lesson] { return child.Next(true, lesson); }};
  };
  driver = std::make_unique<testing::VisitDriver>(m.pc, *m.program, plan);
  driver->atMenu = [&](Program& p) { return CheckMenu(p, image); };
  // Names takes Return only once a name has begun.
  driver->leaveKeys[1] = {platform::CharacterKey('a'), {0x0D, platform::kScanReturn}};
  m.HearInstead(driver.get());

  testing::HangWatch hang("key storm, seed " + std::to_string(seed));
  platform::Cycles look_at = 0;
  const auto watch = m.Watching([&](platform::Pc& pc) {
    hang.Moved(pc.Now());
    // The paint fill lets time pass at every step; every half millisecond
    // is soon enough for the child.
    if (pc.Now() < look_at) return;
    look_at = pc.Now() + platform::CyclesFromMicros(500);
    driver->Watch(pc);
    if (driver->done()) throw platform::QuitRequested{};
  });
  // Room for the menu between visits and the way out of each.
  const double limit = 3 * kActivities * perActivity + 600;
  m.RunProgramUntil(limit);

  for (const std::string& problem : driver->problems()) ADD_FAILURE() << problem;
  EXPECT_TRUE(driver->done()) << "the storm did not finish within " << limit
                              << " s of machine time";
  EXPECT_EQ(driver->prompts(), 0);
  std::cout << "key storm, seed " << seed << ": " << driver->visits() << " visits, "
            << driver->strokes() << " strokes, " << platform::SecondsFromCycles(m.pc.Now()) / 3600
            << " machine hours\n";
  for (int a = 0; a < kActivities; ++a) {
    std::cout << "  " << kActivityNames[a] << ": " << driver->secondsIn()[a] / 3600
              << " machine hours\n";
  }
}

}  // namespace
}  // namespace bj
