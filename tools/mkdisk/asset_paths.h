// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the artwork sources inside an assets folder.
#pragma once

#include <filesystem>
#include <string>

namespace mkdisk {

// Sizes of the sheets at on-screen size.
inline constexpr int kBankSheetWidth = 256;
inline constexpr int kBankSheetHeight = 64;
inline constexpr int kSetCSheetHeight = 16;
inline constexpr int kSignsSheetWidth = 64;
inline constexpr int kSignsSheetHeight = 8;
inline constexpr int kTitleSheetWidth = 320;
inline constexpr int kTitleSheetHeight = 160;
inline constexpr int kFrameSheetWidth = 88;
inline constexpr int kFrameSheetHeight = 80;

struct AssetPaths {
  explicit AssetPaths(const std::filesystem::path& root);
  std::filesystem::path root;
  std::string title, bigFont, setA, signs, setB, setC;
  std::string Scene(int scene) const;       // scenes/sceneNN.txt
  std::string PictureSet(int index) const;  // pictures/setKK.png, index 29 letters.png
};

}  // namespace mkdisk
