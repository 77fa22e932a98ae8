// SPDX-License-Identifier: GPL-3.0-or-later
// A drive that needs nineteen tries for every read: the program must do
// exactly what it does with a good drive, at the same machine times, and
// never show the insert-disk prompt. The run goes from start-up through
// the whole demonstration, which reads every kind of data the disk holds.
#include <gtest/gtest.h>

#include "host/memory_disk.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

// Every request fails `failures` times in a row, then succeeds.
class FlakyDisk final : public platform::SectorSource {
 public:
  FlakyDisk(platform::SectorSource& disk, int failures) : disk_(disk), failures_(failures) {}
  bool Read(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count,
            uint8_t* buffer) override {
    if (failed_ < failures_) {
      ++failed_;
      return false;
    }
    failed_ = 0;
    return disk_.Read(drive, head, track, sector, count, buffer);
  }

 private:
  platform::SectorSource& disk_;
  int failures_;
  int failed_ = 0;
};

// The trace without its reads, which differ by the failed tries.
std::vector<testing::Event> AllButReads(const testing::RecordingTrace& trace) {
  std::vector<testing::Event> events;
  for (const testing::Event& e : trace.events) {
    if (e.ev != "read") events.push_back(e);
  }
  return events;
}

TEST(FlakyDisk, NineteenFailedTriesPerReadChangeNothing) {
  // Start-up, the menu's wait and the whole demonstration.
  constexpr double kSeconds = 340;
  testing::Machine good;
  good.RunProgramUntil(kSeconds);
  ASSERT_FALSE(good.trace.Named("demo").empty()) << "the demonstration never started";

  testing::Machine flaky;
  FlakyDisk disk(flaky.disk, 19);
  flaky.pc.SetDisk(disk);
  flaky.RunProgramUntil(kSeconds);

  EXPECT_TRUE(flaky.trace.Named("prompt").empty());
  const std::vector<testing::Event> reads = flaky.trace.Named("read");
  ASSERT_EQ(reads.size(), 20 * good.trace.Named("read").size());
  for (std::size_t i = 0; i < reads.size(); ++i) {
    ASSERT_EQ(reads[i].As<event::Read>().ok, i % 20 == 19) << "read " << i;
  }
  const std::vector<testing::Event> want = AllButReads(good.trace);
  const std::vector<testing::Event> got = AllButReads(flaky.trace);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    ASSERT_TRUE(got[i] == want[i]) << "event " << i << ": " << got[i].ev << " at " << got[i].t
                                   << ", not " << want[i].ev << " at " << want[i].t;
  }
}

}  // namespace
}  // namespace bj
