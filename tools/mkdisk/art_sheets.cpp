// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_sheets.h"

#include <filesystem>

#include "source_error.h"

namespace mkdisk {
namespace {

// Turns artwork PNGs into source-size pixels and back. Both readers go through ReadSheet, which
// settles existence, decoding and exact size first, so their loops can index by the width and
// height they were given. A broken rule is thrown as a SourceError carrying the path, while the
// writers hand back WritePng's result. Pixel values index these names, from 0 for black to 3 for
// white.
constexpr const char* kColourNames[4] = {"black", "cyan", "magenta", "white"};

IndexedImage ReadSheet(const std::string& path, int width, int height) {
  std::error_code ec;
  // The error_code overload does not throw, so a path that cannot be examined is also reported as
  // missing.
  if (!std::filesystem::exists(path, ec)) throw SourceError{path, "missing file"};
  bj::support::PngResult png = bj::support::ReadPalettePng(path);
  if (!png.image) throw SourceError{path, png.error};
  const IndexedImage& image = *png.image;
  if (image.width != width || image.height != height) {
    throw SourceError{path, "is " + std::to_string(image.width) + " x " +
                                std::to_string(image.height) + " pixels, must be " +
                                std::to_string(width) + " x " + std::to_string(height)};
  }
  return std::move(*png.image);
}

std::string At(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

IndexedImage BlankImage(int width, int height) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  // Widening before the multiplication keeps the product out of int; the zero fill makes the image
  // black.
  image.pixels.assign(static_cast<std::size_t>(width) * height, 0);
  return image;
}

IndexedImage ReadDoubledSheet(const std::string& path, int width, int height) {
  const IndexedImage sheet = ReadSheet(path, width, height);
  IndexedImage source = BlankImage(width / 2, height);
  for (int y = 0; y < height; ++y) {
    // The width must be even, since each step reads x and x + 1. On-screen pixels 6 and 7 become
    // source pixel 3.
    for (int x = 0; x < width; x += 2) {
      const uint8_t left = sheet.pixels[y * width + x];
      const uint8_t right = sheet.pixels[y * width + x + 1];
      if (left != right) {
        throw SourceError{path, "pixels " + At(x, y) + " and " + At(x + 1, y) + " differ (" +
                                    kColourNames[left] + ", " + kColourNames[right] +
                                    "): every pixel pair must be one colour"};
      }
      source.pixels[y * source.width + x / 2] = left;
    }
  }
  return source;
}

IndexedImage ReadOneBitSheet(const std::string& path, int width, int height) {
  IndexedImage sheet = ReadSheet(path, width, height);
  for (std::size_t i = 0; i < sheet.pixels.size(); ++i) {
    uint8_t& px = sheet.pixels[i];
    if (px == 1 || px == 2) {
      throw SourceError{path, "pixel " +
                                  At(static_cast<int>(i % width), static_cast<int>(i / width)) +
                                  " is " + kColourNames[px] + ": only black and white are allowed"};
    }
    // Rewrites in place, after the check above has ruled out 1 and 2 for this pixel.
    px = px == 3 ? 1 : 0;
  }
  return sheet;
}

bool WriteDoubledSheet(const std::string& path, const IndexedImage& source) {
  IndexedImage sheet = BlankImage(2 * source.width, source.height);
  // One flat index is enough because a sheet row is exactly twice a source row: source pixel 5
  // fills 10 and 11.
  for (std::size_t i = 0; i < source.pixels.size(); ++i) {
    sheet.pixels[2 * i] = sheet.pixels[2 * i + 1] = source.pixels[i];
  }
  return bj::support::WritePng(path, sheet);
}

bool WriteOneBitSheet(const std::string& path, const IndexedImage& bits) {
  IndexedImage sheet = bits;
  for (uint8_t& px : sheet.pixels) px = px ? 3 : 0;
  return bj::support::WritePng(path, sheet);
}

}  // namespace mkdisk
