// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/screenshot.h"
#include "host/host_names.h"

namespace bj::host {

// The page has no PNG writer, and its report's replays take no shots; the
// headless backend they run on still names the routine.
std::string WriteScreenshot(const uint8_t*, const std::string&) {
  return "no screenshots in the page";
}

}  // namespace bj::host
