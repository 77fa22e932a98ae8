// SPDX-License-Identifier: GPL-3.0-or-later
// How pixels are packed into bytes on the data disk. Pixels are colour
// numbers 0..3 (2-bit artwork) or 0/1 (1-bit glyphs), one per byte, row by
// row with the given stride, at source size (before width doubling).
#pragma once

#include <array>
#include <cstdint>

namespace bj::disk {

inline constexpr int kCellBytes = 16;
inline constexpr int kCellWidth = 8;    // source pixels of a 2-bit cell
inline constexpr int kGlyphWidth = 16;  // pixels of a 1-bit glyph
inline constexpr int kCellHeight = 8;
inline constexpr int kFrameColumns = 11;  // byte-pair columns of a picture
inline constexpr int kFrameLines = 80;
inline constexpr int kFrameWidth = 4 * kFrameColumns;  // 44 source pixels
inline constexpr int kTitleWidth = 160;                // source pixels
inline constexpr int kTitleLines = 160;
inline constexpr int kTitleLineBytes = kTitleWidth / 4;

using CellBytes = std::array<uint8_t, kCellBytes>;
using FrameBytes = std::array<uint8_t, 880>;

// Four 2-bit pixels into one byte, leftmost in bits 7-6, and back.
uint8_t PackFourPixels(const uint8_t* pixels);
void UnpackFourPixels(uint8_t byte, uint8_t* pixels);

// A 2-bit cell: 8 rows of 8 pixels, two bytes per row.
CellBytes PackTwoBitCell(const uint8_t* pixels, int stride);
void UnpackTwoBitCell(const CellBytes& cell, uint8_t* pixels, int stride);

// A 1-bit glyph: 8 lines of 16 pixels, two bytes per line, bit 7 of the
// first byte leftmost.
CellBytes PackOneBitGlyph(const uint8_t* bits, int stride);
void UnpackOneBitGlyph(const CellBytes& glyph, uint8_t* bits, int stride);

// A picture frame of 44 x 80 pixels as the decoder's 880 output bytes:
// byte j holds pixels 4 (j / 80) .. + 3 of line j % 80.
FrameBytes PackPictureFrame(const uint8_t* pixels, int stride);
void UnpackPictureFrame(const FrameBytes& frame, uint8_t* pixels, int stride);

// Where source line y (0..159) of the packed title picture begins: the even
// lines fill bytes 0..3199, the odd lines 3200..6399, 40 bytes each.
constexpr int TitleLineOffset(int y) {
  return (y % 2) * 3200 + (y / 2) * kTitleLineBytes;
}

}  // namespace bj::disk
