// SPDX-License-Identifier: GPL-3.0-or-later
// The run-length code of backdrop scenes: a byte below 0x80 is one cell; a
// byte 0x80 + k and the byte c after it are cell c, k + 1 times. Decoding
// stops at the 480th cell, also inside a run.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace bj::disk {

inline constexpr int kSceneCells = 480;

// Decodes into map; cells the data runs out before are left as cell 0.
// Returns the number of coded bytes used.
std::size_t DecodeScene(std::span<const uint8_t> coded, std::span<uint8_t, kSceneCells> map);

// The same, also telling how many cells the data gave (480 unless it ran
// out first).
struct SceneDecoding {
  std::size_t used = 0;
  int cells = 0;
};
SceneDecoding DecodeSceneCounted(std::span<const uint8_t> coded,
                                 std::span<uint8_t, kSceneCells> map);

// The shortest coding of a map.
std::vector<uint8_t> EncodeScene(std::span<const uint8_t, kSceneCells> map);

}  // namespace bj::disk
