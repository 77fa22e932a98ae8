// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/screenshot.h"
#include "host/host_names.h"

#include "platform/palette.h"
#include "support/png_file.h"

namespace bj::host {

std::string WriteScreenshot(const uint8_t* video, const std::string& path) {
  IndexedImage image;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  IndexedScreen screen;
  DecodeScreen(video, screen);
  // `screen` already holds one palette index per pixel in row order, so a plain copy fills the
  // image's width times height.
  image.pixels.assign(screen.begin(), screen.end());
  return WritePngFile(path, image);
}

}  // namespace bj::host
