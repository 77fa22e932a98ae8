// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork PNGs: read with every rule of the sources checked, and
// written back. 2-bit sheets are drawn at on-screen size, each source pixel
// doubled in width; 1-bit sheets hold black (clear) and white (set) only.
#pragma once

#include <string>

#include "support/png_file.h"

namespace mkdisk {

using bj::support::IndexedImage;

// Reads a 2-bit sheet of width x height on-screen pixels and returns it at
// source size (width / 2). Throws SourceError.
IndexedImage ReadDoubledSheet(const std::string& path, int width, int height);
// Reads a 1-bit sheet: 0 for black, 1 for white. Throws SourceError.
IndexedImage ReadOneBitSheet(const std::string& path, int width, int height);

// Writes source pixels doubled in width; 1-bit pixels as black and white.
bool WriteDoubledSheet(const std::string& path, const IndexedImage& source);
bool WriteOneBitSheet(const std::string& path, const IndexedImage& bits);

// An image of source size made for cells, frames or glyphs.
IndexedImage BlankImage(int width, int height);

}  // namespace mkdisk
