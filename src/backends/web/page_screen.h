// SPDX-License-Identifier: GPL-3.0-or-later
// The display memory decoded to its four colours for the page's canvas,
// which the page draws at the 4:3 shape of the monitor (each pixel 5 wide
// by 6 tall), sharp at any size.
#pragma once

#include <cstdint>
#include <vector>

#include "backends/web/web_names.h"
#include "platform/pc.h"

namespace bj::web {

class PageScreen {
 public:
  PageScreen();

  // Decodes the display memory and hands it to the page.
  void Post(const uint8_t* video);

 private:
  std::vector<uint32_t> rgba_;  // one RGBA pixel a word
};

}  // namespace bj::web
