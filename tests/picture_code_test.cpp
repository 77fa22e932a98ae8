// SPDX-License-Identifier: GPL-3.0-or-later
// The picture code: literals, runs and their counts, the end test after a
// whole run, and the encoder's frames coming back exactly.
#include <gtest/gtest.h>

#include <vector>

#include "disk/picture_codec.h"
#include "support/every_layer.h"

namespace bj {
namespace {

std::vector<uint8_t> Repeat(uint8_t b, std::size_t n) {
  return std::vector<uint8_t>(n, b);
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Takes everything the decoder puts out until `frame` bytes are reached.
struct CollectSink {
  std::size_t frame;
  std::vector<uint8_t> out;
  void Put(uint8_t b) { out.push_back(b); }
  bool Done() const { return out.size() >= frame; }
};

TEST(PictureCode, LiteralsRunsAndCounts) {
  struct Case {
    const char* name;
    std::vector<uint8_t> coded;
    std::vector<uint8_t> output;
  };
  const std::vector<Case> cases = {
      {"b b 0 is two copies", {7, 7, 0, 9}, Join({Repeat(7, 2), {9}})},
      {"b b 255 is 257 copies", {7, 7, 255, 9}, Join({Repeat(7, 257), {9}})},
      // The fourth byte follows a finished run: a literal, so the fifth
      // byte is a literal too and no count is taken.
      {"b b 3 b is five copies and a literal", {7, 7, 3, 7, 9}, Join({Repeat(7, 6), {9}})},
      {"after the literal a repeat starts a run",
       {7, 7, 3, 7, 7, 1, 9},
       Join({Repeat(7, 5), Repeat(7, 3), {9}})},
      {"b b b is b + 2 copies", {5, 5, 5, 9}, Join({Repeat(5, 7), {9}})},
      {"a repeat of any earlier literal is not a run", {1, 2, 1, 2}, {1, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    CollectSink sink{100000, {}};
    const std::size_t used = disk::DecodePictureStream(std::span<const uint8_t>(c.coded), sink);
    EXPECT_EQ(sink.out, c.output) << c.name;
    EXPECT_EQ(used, c.coded.size()) << c.name;
  }
}

TEST(PictureCode, EndTestComesAfterEachLiteralAndEachWholeRun) {
  struct Case {
    const char* name;
    std::vector<uint8_t> coded;
    std::size_t used;
    std::size_t spill;
  };
  // Three runs of 257 make 771 bytes; the frame holds 880.
  const std::vector<uint8_t> runs = {0xFF, 0xFF, 255, 0xFF, 0xFF, 255, 0xFF, 0xFF, 255};
  std::vector<uint8_t> exact = runs;
  exact.insert(exact.end(), {0xFF, 0xFF, 107, 1});  // 109 more: full at 880, then stop
  std::vector<uint8_t> past = runs;
  past.insert(past.end(), {0xFF, 0xFF, 112, 1});  // 114 more: the whole run goes out
  std::vector<uint8_t> literals = runs;
  for (int i = 0; i < 109; ++i) literals.push_back(static_cast<uint8_t>(i % 2));
  literals.push_back(9);
  const std::vector<Case> cases = {
      {"a run ending on the frame's last byte", exact, 12, 0},
      {"a run passing the end is output whole", past, 12, 5},
      {"literals stop on the frame's last byte", literals, 9 + 109, 0},
  };
  for (const Case& c : cases) {
    const auto decoded = disk::DecodePictureBytes(c.coded);
    ASSERT_TRUE(decoded.has_value()) << c.name;
    EXPECT_EQ(decoded->used, c.used) << c.name;
    EXPECT_EQ(decoded->spill, c.spill) << c.name;
    EXPECT_EQ(decoded->bytes.size(), 880u) << c.name;
  }
  EXPECT_FALSE(disk::DecodePictureBytes(runs).has_value()) << "data ending before the frame";
}

// A frame of runs of the given lengths, the byte changing between runs.
std::vector<uint8_t> FrameOfRuns(std::initializer_list<std::size_t> lengths) {
  std::vector<uint8_t> frame;
  uint8_t b = 0x11;
  for (const std::size_t n : lengths) {
    frame.insert(frame.end(), n, b);
    b = static_cast<uint8_t>(b + 0x22);
  }
  frame.resize(880, b);
  return frame;
}

TEST(PictureCode, EncodedFramesDecodeToExactlyTheFrame) {
  std::vector<uint8_t> noise(880);
  uint32_t seed = 12345;
  for (uint8_t& b : noise) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 24);
  }
  std::vector<uint8_t> strips(880);  // a few shapes in column strips
  for (std::size_t j = 0; j < strips.size(); ++j) {
    const std::size_t line = j % 80;
    strips[j] = line < 20 ? 0xFF : line < 50 ? 0x55 : (j / 80) % 2 ? 0xAA : 0x00;
  }
  const struct {
    const char* name;
    std::vector<uint8_t> frame;
  } cases[] = {
      {"one colour: runs of 257 and a last run ending at 880", std::vector<uint8_t>(880, 0xFF)},
      {"runs of 258 and 259 around the 257 limit", FrameOfRuns({258, 259, 1, 2, 257})},
      {"a run of 514 and a last run of two", FrameOfRuns({514, 364})},
      {"a single last byte", FrameOfRuns({879})},
      {"no two equal neighbours",
       [] {
         std::vector<uint8_t> f(880);
         for (std::size_t j = 0; j < f.size(); ++j) f[j] = static_cast<uint8_t>(j % 3);
         return f;
       }()},
      {"noise", noise},
      {"column strips", strips},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.frame.size(), 880u) << c.name;
    const std::vector<uint8_t> coded = disk::EncodePicture(c.frame);
    const auto decoded = disk::DecodePictureBytes(coded);
    ASSERT_TRUE(decoded.has_value()) << c.name;
    EXPECT_EQ(decoded->bytes, c.frame) << c.name;
    EXPECT_EQ(decoded->spill, 0u) << c.name;
    EXPECT_EQ(decoded->used, coded.size()) << c.name;
  }
}

}  // namespace
}  // namespace bj
