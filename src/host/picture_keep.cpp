// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/picture_keep.h"
#include "host/host_names.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/palette.h"
#include "support/file_calls.h"
#include "support/output_file.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::host {

IndexedImage KeptPicture(const uint8_t* video, int scale) {
  IndexedScreen screen;
  DecodeScreen(video, screen);
  IndexedImage image;
  image.width = kScreenWidth * scale;
  image.height = kScreenHeight * scale;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // Integer division repeats each screen row `scale` times: at scale 4, output rows 0 to 3 read
    // screen row 0 and row 799 reads row 199. The inner loop does the same across.
    const uint8_t* from = &screen[static_cast<std::size_t>(y / scale) * kScreenWidth];
    uint8_t* to = &image.pixels[static_cast<std::size_t>(y) * image.width];
    for (int x = 0; x < image.width; ++x) to[x] = from[x / scale];
  }
  return image;
}

std::string KeptPictureName(const std::tm& at, int n) {
  char stamp[64];
  // `tm_year` counts from 1900 and `tm_mon` from 0, so 127 and 0 print as 2027-01.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", at.tm_year + 1900,
                at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec);
  return std::string(stamp) + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
}

KeptPictureFile KeepPicture(const uint8_t* video, const std::string& folder, const std::tm& at) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Whether the folder is there now decides, not the result of making it: this call overwrites
  // `error`.
  if (!std::filesystem::is_directory(folder, error)) {
    // TRANSLATORS: %s is a folder.
    return {"", Formatted(_("cannot keep the picture in %s: it is not a folder that can be made"),
                          Printable(folder))};
  }
  // Written whole under a name of its own first, then linked to the first
  // free name: the picture appears complete or not at all, and a link
  // never replaces a file already there.
  const std::filesystem::path base(folder);
  const std::string part = (base / ("." + KeptPictureName(at) + ".part")).string();
  {
    OutputFile file(part, OutputFile::Creation::kNew);
    if (!file.ok()) return {"", file.Problem()};
    if (!WritePngStream(file.stream(), KeptPicture(video), kPalette)) {
      file.Abandon();
      return {"", file.Problem()};
    }
    // The file is finished, and its object gone at the end of this block, before any final name
    // points at it.
    if (!file.Finish()) return {"", file.Problem()};
  }
  // There is no upper bound on `n`: the loop ends with the first free name or with an error other
  // than a name already taken.
  for (int n = 1;; ++n) {
    const std::string path = (base / KeptPictureName(at, n)).string();
    if (AddName(part, path) == 0) {
      ::unlink(part.c_str());
      return {path, ""};
    }
    if (errno != EEXIST) {
      // The reason is copied before the unlink, which may itself change `errno`.
      const std::string reason = std::strerror(errno);
      ::unlink(part.c_str());
      // TRANSLATORS: %1$s is the file, %2$s the system's reason.
      return {"", Formatted(_("cannot write %1$s: %2$s"), path, reason)};
    }
  }
}

bool KeepPace::Allow(Clock::time_point now) {
  // A refusal leaves `last_` alone, so repeated asking does not prolong the wait: after one
  // allowed at 0 s, 0.6 s is refused and 1.0 s allowed.
  if (last_ && now - *last_ < kEvery) return false;
  last_ = now;
  return true;
}

}  // namespace bj::host
