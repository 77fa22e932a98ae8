// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files of palette pictures, through libpng.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/palette.h"
#include "support/support_names.h"

namespace bj::support {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // colour index per pixel, row by row
};

// Writes an image in the four palette colours. Returns false on failure.
bool WritePng(const std::string& path, const IndexedImage& image);
// The same with a palette of its own (up to 256 colours), for pictures
// that are not screen contents, such as contact sheets with grid lines.
bool WritePng(const std::string& path, const IndexedImage& image, std::span<const Rgb> palette);
// The same, saying what went wrong: empty on success, otherwise one line
// ("cannot write PATH: REASON"); a file not written whole is removed.
std::string WritePngFile(const std::string& path, const IndexedImage& image);
std::string WritePngFile(const std::string& path, const IndexedImage& image,
                         std::span<const Rgb> palette);
// The picture as PNG bytes on `out`; false when libpng met a failed write.
bool WritePngStream(FILE* out, const IndexedImage& image, std::span<const Rgb> palette);

// Reads a PNG and maps each pixel to the nearest palette colour index;
// fails (with a reason) when a pixel is none of the four colours.
struct PngResult {
  std::optional<IndexedImage> image;
  std::string error;
};
PngResult ReadPalettePng(const std::string& path);

}  // namespace bj::support
