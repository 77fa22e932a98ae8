// SPDX-License-Identifier: GPL-3.0-or-later
// The key reader, the arrow decoder and the random source.
#include <gtest/gtest.h>

#include "platform/keymap.h"
#include "services/keyboard.h"
#include "services/random.h"
#include "support/every_layer.h"
#include "support/harness.h"

namespace bj {
namespace {

using platform::Key;
using testing::Machine;

// Runs ReadKey on the machine under RunUntil's limit and passes its result out through the
// captured key. A gtest ASSERT cannot be used in a function that returns a value, so a failed run
// is reported and the caller carries on.
Key ReadOneKey(Machine& m) {
  Key key;
  EXPECT_TRUE(m.RunUntil(10, [&](Program& p) { key = ReadKey(p); }));
  return key;
}

TEST(ReadKey, TurnsCodesFromSixtyHexUpIntoTheCodeTwentyHexLower) {
  // The shift covers every code from 0x60, not just letters: '{' 0x7B becomes '[' 0x5B. It is
  // applied once, so 0x80 stops at 0x60, and '_' at 0x5F lies just below the range. The scan code
  // stays as typed.
  struct Case {
    Key typed;
    Key returned;
  } cases[] = {
      {{'a', 0x1E}, {'A', 0x1E}},   {{'q', 0x10}, {'Q', 0x10}},   {{'z', 0x2C}, {'Z', 0x2C}},
      {{'{', 0x1A}, {'[', 0x1A}},   {{'|', 0x2B}, {'\\', 0x2B}},  {{'}', 0x1B}, {']', 0x1B}},
      {{'~', 0x29}, {'^', 0x29}},   {{'`', 0x29}, {'@', 0x29}},   {{0x7F, 0x0E}, {0x5F, 0x0E}},
      {{0x80, 0x00}, {0x60, 0x00}}, {{0xE1, 0x12}, {0xC1, 0x12}}, {{'A', 0x1E}, {'A', 0x1E}},
      {{'_', 0x0C}, {'_', 0x0C}},   {{'3', 0x04}, {'3', 0x04}},   {{0, 0x3B}, {0, 0x3B}},
      {{0, 0x48}, {0, 0x48}},
  };
  for (const Case& c : cases) {
    Machine m;
    m.Type(c.typed);
    const Key got = ReadOneKey(m);
    EXPECT_EQ(got.ch, c.returned.ch) << "typed " << int(c.typed.ch);
    EXPECT_EQ(got.scan, c.returned.scan) << "typed " << int(c.typed.ch);
  }
}

TEST(ReadKey, SwallowsTheKeyThatFindsNumLockOnAndClearsIt) {
  Machine m;
  m.pc.SetNumLock(true);
  m.TypeAt(0.1, "a");
  m.TypeAt(0.2, "b");
  const Key got = ReadOneKey(m);
  // 'a' is used up clearing Num Lock; 'b' then returns as 0x62 - 0x20 = 0x42.
  EXPECT_EQ(got.ch, 'B');
  EXPECT_FALSE(m.pc.NumLock());
}

TEST(ReadKey, KeypadEightWithNumLockOffIsTheUpArrow) {
  Machine m;
  m.Type(platform::KeypadKey('8', false));
  const Key got = ReadOneKey(m);
  EXPECT_EQ(got.ch, 0);
  EXPECT_EQ(got.scan, 0x48);
}

TEST(ReadKey, AdvancesTheCursorOncePerPollAndClearsTheCountdown) {
  Machine m;
  // Starts above zero so that the zero checked below proves a reset.
  m.program->input.AttractCountdown = 77;
  m.program->input.RandomCursor = 250;
  m.TypeAt(platform::SecondsFromCycles(4 * platform::kKeyboardPollCost), "x");  // four polls
  ReadOneKey(m);
  EXPECT_EQ(m.program->input.AttractCountdown, 0);
  // The key is due after four poll costs, so the cursor goes from 250 to 254. How long a key takes
  // to come therefore decides where the next random value is read.
  EXPECT_EQ(m.program->input.RandomCursor, static_cast<uint8_t>(250 + 4));
}

TEST(DecodeArrowKey, GivesMovesForArrowsOnlyWhenTheCharacterCodeIsZero) {
  struct Case {
    Key key;
    uint8_t moved;
    int dx, dy;
  } cases[] = {
      {{0, 0x4B}, 1, -1, 0},  {{0, 0x4D}, 1, 1, 0}, {{0, 0x48}, 1, 0, -1},  {{0, 0x50}, 1, 0, 1},
      {{'8', 0x48}, 0, 0, 0}, {{0, 0x3B}, 0, 0, 0}, {{'2', 0x50}, 0, 0, 0},
  };
  // One machine serves all cases, so '8' right after the down arrow also shows that the old dy of
  // 1 is cleared.
  Machine m;
  for (const Case& c : cases) {
    DecodeArrowKey(*m.program, c.key);
    const ArrowMove& move = m.program->input.arrow;
    EXPECT_EQ(move.moved, c.moved);
    EXPECT_EQ(move.dx, c.dx);
    EXPECT_EQ(move.dy, c.dy);
  }
}

TEST(Random, ReadsTheTableBeforeOrAfterAdvancing) {
  struct Case {
    uint8_t cursor;
    bool advance_first;
    uint8_t value;
    uint8_t cursor_after;
  } cases[] = {
      {255, false, 0xCD, 0},
      {255, true, 0x2D, 0},
      {0, false, 0x2D, 1},
      {0, true, 0xFE, 1},
  };
  for (const Case& c : cases) {
    Machine m;
    m.program->input.RandomCursor = c.cursor;
    const uint8_t v = c.advance_first ? AdvanceRandom(*m.program) : NextRandom(*m.program);
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(m.program->input.RandomCursor, c.cursor_after);
  }
}

// Each byte value occurs exactly once, so 256 draws in a row through the wrapping cursor give
// every value once.
TEST(Random, TheTableIsAPermutation) {
  std::array<int, 256> seen{};
  for (const uint8_t v : RandomTable) ++seen[v];
  for (int count : seen) EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace bj
