// SPDX-License-Identifier: GPL-3.0-or-later
// The visible screen as a file: what a headless run's --shot and the
// window's last picture write.
#pragma once

#include "host/host_names.h"

#include <cstdint>
#include <string>

namespace bj::host {

// Writes the display memory `video` as a 320 x 200 PNG in its four
// colours. Returns what went wrong, or empty.
std::string WriteScreenshot(const uint8_t* video, const std::string& path);

}  // namespace bj::host
