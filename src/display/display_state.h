// SPDX-License-Identifier: GPL-3.0-or-later
// State of the display: the two pages, the drawing target, the cell banks
// and drawing position, the decoded scene and the loaded picture set.
#pragma once

#include <array>
#include <cstdint>

#include "disk/disk_image.h"
#include "disk/disk_state.h"
#include "disk/scene_codec.h"
#include "platform/drive_geometry.h"
#include "platform/video_memory.h"

namespace bj {

using Surface = std::array<uint8_t, platform::kVideoBytes>;

enum class GlyphSet : uint8_t { A, B, C };

inline constexpr int kBankBytes = 2048;
inline constexpr int kSetAOffset = 0;
inline constexpr int kSetBOffset = 2048;
inline constexpr int kBigFontOffset = 4096;
inline constexpr int kSetCOffset = 6144;
inline constexpr int kSetCBytes = 512;
// The banks' store is padded so that any 8-bit cell number of any selected
// set stays inside it.
inline constexpr int kBankStoreBytes = kSetCOffset + 256 * 16;

using disk::kSceneCells;
inline constexpr int kPictureBufferBytes = 8 * platform::kSectorBytes;  // eight sectors
inline constexpr int kPictureDirectoryBytes = disk::kDirectoryBytes;

struct DisplayState {
  std::array<Surface, 2> ScreenPage{};
  uint16_t DrawTarget = 0;     // 0 page 0, 1 page 1, anything else the screen
  uint8_t* surface = nullptr;  // the current surface chosen by SelectTarget

  std::array<uint8_t, kBankStoreBytes> banks{};  // A, B, BigFont, C
  GlyphSet CurrentGlyphSet = GlyphSet::A;
  uint16_t CellColumn = 0;
  uint16_t CellRow = 0;
  uint8_t HalfColumnMode = 0;

  uint16_t SceneNumber = 0;
  std::array<uint8_t, platform::kSectorBytes> SceneSectorBuffer{};
  std::array<uint8_t, kSceneCells> SceneMap{};

  std::array<uint8_t, kPictureBufferBytes> PictureBuffer{};
  std::array<uint8_t, kPictureDirectoryBytes> PictureDirectory{};
  std::array<uint16_t, 8> PictureOffsets{};
  uint16_t PictureNumber = 0;
  uint8_t PictureCount = 0;
  uint8_t PictureSetIndex = 0;
  uint16_t PictureColumnCode = 0;
  uint16_t PictureRowCode = 0;
};

// The display reads its scenes and pictures through the disk layer.
struct Display : Disk {
  explicit Display(platform::ProgramPc& machine);

  DisplayState display;
};

}  // namespace bj
