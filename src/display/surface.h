// SPDX-License-Identifier: GPL-3.0-or-later
// Byte access to a surface of the CGA layout. Offsets are taken modulo the
// surface's 16,384 bytes, so no drawing can leave it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/video_memory.h"

namespace bj {

inline constexpr std::size_t kSurfaceMask = platform::kVideoBytes - 1;
static_assert((platform::kVideoBytes & kSurfaceMask) == 0, "a surface is a power of two");

inline void PutByte(uint8_t* surface, std::size_t offset, uint8_t value) {
  surface[offset & kSurfaceMask] = value;
}
inline uint8_t GetByte(const uint8_t* surface, std::size_t offset) {
  return surface[offset & kSurfaceMask];
}

}  // namespace bj
