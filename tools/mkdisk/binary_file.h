// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files read into memory and written from it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mkdisk {

std::optional<std::vector<uint8_t>> ReadBinaryFile(const std::string& path);
// Writes through a temporary file beside it, so a failed run leaves no
// half-written file behind.
bool WriteBinaryFile(const std::string& path, std::span<const uint8_t> bytes);
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace mkdisk
