// SPDX-License-Identifier: GPL-3.0-or-later
// ReadSectors: twenty tries, then the insert-disk prompt until Space, then
// twenty fresh tries.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>

#include "backends/headless/headless_host.h"
#include "disk/sector_reader.h"
#include "display/pages.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using testing::Machine;
using Screen = std::array<uint8_t, platform::kVideoBytes>;

// Reads a full kVideoBytes from the pointer, so the caller must pass the start of the video
// memory. The copy outlives the Pc it came from.
Screen Copy(const uint8_t* video) {
  Screen s;
  std::memcpy(s.data(), video, s.size());
  return s;
}

// The screen the prompt makes: mode 4 set again and the text from row 8.
Screen PromptScreen() {
  // A second machine of its own draws the reference, so the run under test is not disturbed.
  headless::HeadlessHost host(headless::HeadlessConfig{});
  platform::EmptyDrive drive;
  platform::Pc pc(host, drive);
  pc.SetGraphicsMode4();
  pc.SetCursor(8, 0);
  pc.PrintDollarString(InsertDiskPrompt.data());
  return Copy(pc.Video());
}

// A machine with a patterned screen and a one-sector request ready.
struct PromptRun {
  explicit PromptRun(int failures) {
    m.disk.failures_left = failures;
    Program& p = *m.program;
    // The cast wraps at 256, and 7 is odd, so the bytes run 3, 10, 17 and on through all 256
    // values before repeating. A shifted or blanked copy is thus easy to tell from the original.
    for (std::size_t i = 0; i < platform::kVideoBytes; ++i) {
      m.pc.Video()[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    before = Copy(m.pc.Video());
    SetTarget(p, 0);
    // The request points into this object's own buffer, so a PromptRun has to stay where it was
    // built until the read is over.
    p.request.buffer = buffer.data();
    p.request.track = 5;
    p.request.sector = 2;
    p.request.count = 1;
  }
  // Records the screen at machine time `seconds`.
  void SnapshotAt(double seconds) {
    // The watch keeps only the first screen seen at or after the asked time; later calls find
    // `snapshot` filled and leave it alone.
    snapshot_watch =
        m.Watching([this, at = platform::CyclesFromSeconds(seconds)](platform::Pc& pc) {
          if (!snapshot && pc.Now() >= at) snapshot = Copy(pc.Video());
        });
  }
  bool Run() {
    return m.RunUntil(120, [](Program& p) { ReadSectors(p); });
  }
  Machine m;
  std::array<uint8_t, 512> buffer{};
  Screen before{};
  std::optional<Screen> snapshot;
  // Declared last and so destroyed first, before the snapshot and the machine that its callback
  // uses.
  testing::Machine::Watch snapshot_watch;
};

TEST(ReadSectors, TwentyFailuresBringThePromptNineteenDoNot) {
  const struct {
    int failures;
    std::size_t prompts;
  } cases[] = {{0, 0}, {19, 0}, {20, 1}};
  for (const auto& c : cases) {
    PromptRun run(c.failures);
    run.m.TypeAt(1, "space");
    ASSERT_TRUE(run.Run()) << c.failures;
    EXPECT_EQ(run.m.trace.Named("prompt").size(), c.prompts) << c.failures;
    EXPECT_EQ(run.m.disk.reads, c.failures + 1) << c.failures;
    // Each prompt refills the count: 19 failures leave 1 try, 20 failures leave 20 again.
    EXPECT_EQ(run.m.program->request.retries_left, 20 - c.failures % 20) << c.failures;
  }
}

TEST(ReadSectors, PromptIgnoresOtherKeysAndSpaceRestoresTheScreenForFreshTries) {
  // 20 failures, the prompt, "A" at 1 s, Space at 2 s, 20 more failures,
  // the prompt again, Space at 3 s, then the read succeeds.
  PromptRun run(40);
  run.m.TypeAt(1, platform::Key{'a', 0x1E});
  run.m.TypeAt(2, "space");
  run.m.TypeAt(3, "space");
  // Falls between "A" at 1 s and Space at 2 s.
  run.SnapshotAt(1.5);
  ASSERT_TRUE(run.Run());

  const Screen prompt = PromptScreen();
  ASSERT_TRUE(run.snapshot.has_value());
  EXPECT_TRUE(*run.snapshot == prompt) << "after \"A\" the prompt stays as it was";

  const auto& events = run.m.trace.events;
  std::vector<std::string> story;
  for (const auto& e : events) {
    // Folds a run of reads into one entry by counting up its number: "read 19" becomes "read 20".
    // Events not listed here do not break a run.
    if (e.ev == "read" && !story.empty() && story.back().rfind("read", 0) == 0) {
      story.back() = "read " + std::to_string(std::stoi(story.back().substr(5)) + 1);
      continue;
    }
    if (e.ev == "read") story.push_back("read 1");
    if (e.ev == "prompt" || e.ev == "key" || e.ev == "show") story.push_back(e.ev);
  }
  // The first prompt takes two keys, "A" and Space, but only Space is followed by a show.
  const std::vector<std::string> expected = {"read 20", "prompt", "key", "key",  "show",
                                             "read 20", "prompt", "key", "show", "read 1"};
  EXPECT_EQ(story, expected);

  // The screen came back from page 0 (the target was 0) where ShowPage
  // reaches; the prompt's blanking stays in the rest.
  const uint8_t* screen = run.m.pc.Video();
  for (std::size_t i = 0; i < platform::kVideoBytes; ++i) {
    // In each block of 8192 bytes the last 320 are not restored: byte 7871 comes back, 7872 to
    // 8191 keep the prompt's content, and 8192 comes back again.
    const bool restored = i % 8192 < 7872;
    ASSERT_EQ(screen[i], restored ? run.before[i] : prompt[i]) << "byte " << i;
  }
}

TEST(ReadSectors, PromptSavesTheScreenIntoTheTargetsPage) {
  const struct {
    uint16_t target;
    int page;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}};
  for (const auto& c : cases) {
    PromptRun run(20);
    // Replaces the target 0 set by the constructor, so it must come before Run.
    SetTarget(*run.m.program, c.target);
    run.m.TypeAt(1, "space");
    ASSERT_TRUE(run.Run());
    const auto& pages = run.m.program->display.ScreenPage;
    EXPECT_TRUE(std::equal(run.before.begin(), run.before.end(), pages[c.page].begin()))
        << "target " << c.target;
    // The other page must still be all zero, which shows that the save went to one page only.
    EXPECT_TRUE(std::all_of(pages[1 - c.page].begin(), pages[1 - c.page].end(),
                            [](uint8_t b) { return b == 0; }))
        << "target " << c.target;
  }
}

// Each row is padded to 40 columns (5 + 29 + 6, then 40 blanks, then 12 + 14 + 14), so the text
// wraps without line breaks. The "$" ends the string, as in DOS.
TEST(ReadSectors, PromptTextIsThreeRowsOfForty) {
  EXPECT_EQ(InsertDiskPrompt, std::string(5, ' ') + "Please Insert Bramblejoy Disk" +
                                  std::string(6, ' ') + std::string(40, ' ') +
                                  std::string(12, ' ') + "Press Spacebar" + std::string(14, ' ') +
                                  "$");
}

}  // namespace
}  // namespace bj
