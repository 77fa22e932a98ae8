// SPDX-License-Identifier: GPL-3.0-or-later
// The activities by number: their menu items from "1 Draw" (0) to "8 Add"
// (7), their order in DispatchActivity's table and their numbers in the
// trace.
#pragma once

#include <cstdint>

namespace bj {

enum class ActivityId : uint8_t {
  kDraw,
  kNames,
  kMatch,
  kLetters,
  kAlphabet,
  kCount,
  kSequence,
  kAdd
};

inline constexpr int kActivityCount = 8;

}  // namespace bj
