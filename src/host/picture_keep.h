// SPDX-License-Identifier: GPL-3.0-or-later
// A picture a grown-up keeps of what the program shows: its 320 x 200
// picture as --shot writes it, scaled a whole number of times with sharp
// pixels, kept as a PNG named by the moment it was taken, never over
// another file, at most one a second however often it is asked for.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "host/host_names.h"
#include "support/png_file.h"

namespace bj::host {

// The times the picture is scaled: 1280 x 800, as large as a page prints.
inline constexpr int kKeptPictureScale = 4;

// The display memory `video` decoded and each pixel made `scale` x
// `scale` pixels.
IndexedImage KeptPicture(const uint8_t* video, int scale = kKeptPictureScale);

// "2027-01-04_05-22-10.png", a later `n` (2, 3, ...) after the time.
std::string KeptPictureName(const std::tm& at, int n = 1);

// Writes the picture into `folder` (made if missing) under the first of
// its names that nothing has yet. The file written, or the problem.
struct KeptPictureFile {
  std::string path;
  std::string problem;
};
KeptPictureFile KeepPicture(const uint8_t* video, const std::string& folder, const std::tm& at);

// At most one picture a second, whatever a child mashes.
class KeepPace {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kEvery = std::chrono::seconds(1);
  // True, and counted, when `now` is a second or more after the last one
  // allowed.
  bool Allow(Clock::time_point now);

 private:
  std::optional<Clock::time_point> last_;
};

}  // namespace bj::host
