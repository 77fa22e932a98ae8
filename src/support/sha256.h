// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 of a block of bytes, as 64 lowercase hex digits: names the disk
// image a recording was made with.
#pragma once

#include "support/support_names.h"

#include <cstdint>
#include <span>
#include <string>

namespace bj::support {

std::string Sha256Hex(std::span<const uint8_t> bytes);

}  // namespace bj::support
