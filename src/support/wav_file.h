// SPDX-License-Identifier: GPL-3.0-or-later
// 16-bit mono PCM WAV files, written as the sound is made: the samples go
// out as they come and the sizes in the header are filled in at the end,
// so a long run needs no more memory than a short one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "support/output_file.h"
#include "support/support_names.h"

namespace bj::support {

// The format counts its size in 32 bits: the most samples a file holds.
inline constexpr uint64_t kWavMostSamples = (0xFFFF'FFFFull - 36) / 2;

class WavWriter {
 public:
  WavWriter(std::string path, int sample_rate);

  bool ok() const { return file_.ok() && too_long_ == false; }
  bool Append(std::span<const int16_t> samples);
  // Fills in the sizes (left as "unknown" where the file cannot seek, as a
  // pipe cannot) and closes; on failure the file is removed.
  bool Finish();
  // One line: what went wrong.
  std::string Problem() const;

 private:
  OutputFile file_;
  uint64_t samples_ = 0;
  bool too_long_ = false;
};

}  // namespace bj::support
