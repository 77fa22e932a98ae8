// SPDX-License-Identifier: GPL-3.0-or-later
// 16-bit mono PCM WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bj::platform {

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sample_rate);

}  // namespace bj::platform
