// SPDX-License-Identifier: GPL-3.0-or-later
// Contact sheets of a disk's artwork for the artists: every bank, scene,
// picture set and the title as the program puts them on the screen, at
// twice that size, banks and sets with a grey grid between their entries.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "disk_contents.h"

namespace mkdisk {

// Writes the sheets into folder `dir`; returns false when a file cannot be
// written.
bool WriteContactSheets(std::span<const uint8_t> image, const DiskContents& contents,
                        const std::string& dir);

}  // namespace mkdisk
