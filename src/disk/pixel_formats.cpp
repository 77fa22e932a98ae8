// SPDX-License-Identifier: GPL-3.0-or-later
#include "disk/pixel_formats.h"

namespace bj::disk {

// Converts between artwork with one byte per pixel and the packed bytes of cells, glyphs and
// picture frames. The 2-bit formats go through PackFourPixels and UnpackFourPixels and differ only
// in which pixels a byte takes, while glyphs are handled bit by bit. Each pack routine walks its
// data in the same order as its unpack partner, so pixels in range survive the round trip.
uint8_t PackFourPixels(const uint8_t* pixels) {
  uint8_t byte = 0;
  for (int i = 0; i < 4; ++i) byte = static_cast<uint8_t>(byte << 2 | (pixels[i] & 3));
  return byte;
}

void UnpackFourPixels(uint8_t byte, uint8_t* pixels) {
  for (int i = 0; i < 4; ++i) pixels[i] = (byte >> (6 - 2 * i)) & 3;
}

CellBytes PackTwoBitCell(const uint8_t* pixels, int stride) {
  CellBytes cell{};
  for (int row = 0; row < kCellHeight; ++row) {
    cell[2 * row] = PackFourPixels(pixels + row * stride);
    cell[2 * row + 1] = PackFourPixels(pixels + row * stride + 4);
  }
  return cell;
}

void UnpackTwoBitCell(const CellBytes& cell, uint8_t* pixels, int stride) {
  for (int row = 0; row < kCellHeight; ++row) {
    UnpackFourPixels(cell[2 * row], pixels + row * stride);
    UnpackFourPixels(cell[2 * row + 1], pixels + row * stride + 4);
  }
}

CellBytes PackOneBitGlyph(const uint8_t* bits, int stride) {
  CellBytes glyph{};
  for (int line = 0; line < kCellHeight; ++line) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      if (bits[line * stride + x] != 0) {
        // Pixel 10 of a line goes to the second byte as 0x80 >> 2, which is 0x20. The array starts
        // zeroed, so clear pixels need no write.
        glyph[2 * line + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return glyph;
}

void UnpackOneBitGlyph(const CellBytes& glyph, uint8_t* bits, int stride) {
  for (int line = 0; line < kCellHeight; ++line) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      bits[line * stride + x] = (glyph[2 * line + x / 8] >> (7 - x % 8)) & 1;
    }
  }
}

FrameBytes PackPictureFrame(const uint8_t* pixels, int stride) {
  FrameBytes frame{};
  for (int j = 0; j < static_cast<int>(frame.size()); ++j) {
    frame[j] = PackFourPixels(pixels + (j % kFrameLines) * stride + 4 * (j / kFrameLines));
  }
  return frame;
}

void UnpackPictureFrame(const FrameBytes& frame, uint8_t* pixels, int stride) {
  for (int j = 0; j < static_cast<int>(frame.size()); ++j) {
    UnpackFourPixels(frame[j], pixels + (j % kFrameLines) * stride + 4 * (j / kFrameLines));
  }
}

}  // namespace bj::disk
