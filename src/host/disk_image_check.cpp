// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/disk_image_check.h"

#include <algorithm>
#include <vector>

#include "host/disk_image_file.h"
#include "platform/drive_geometry.h"
#include "support/input_file.h"

namespace bj::platform {

std::string DiskImageProblem(const std::string& path) {
  const InputFile file(path);
  if (!file.ok()) return file.problem();
  if (file.size() != kImageBytes) {
    return path + " is " + std::to_string(file.size()) + " bytes, but a Bramblejoy disk image is " +
           std::to_string(kImageBytes) + " bytes";
  }
  std::vector<uint8_t> bytes(kImageBytes);
  if (!file.ReadAt(0, bytes.data(), bytes.size())) {
    return "cannot read " + path + " (it changed while being read)";
  }
  // Every disk that the program wrote has its title picture, glyphs and
  // font on it; one byte over and over is a blank or wiped file.
  if (std::all_of(bytes.begin(), bytes.end(), [&](uint8_t b) { return b == bytes[0]; })) {
    return path + " holds nothing but bytes of " + std::to_string(bytes[0]) +
           ", so it is no Bramblejoy disk image";
  }
  return {};
}

DiskChoice ChooseDisk(const std::string& named, const char* argv0, const std::string& remedy) {
  DiskChoice choice;
  if (!named.empty()) {
    choice.path = named;
    const std::string problem = DiskImageProblem(named);
    if (!problem.empty()) {
      choice.refusal = problem +
                       "; --disk wants a Bramblejoy disk image such as the bramblejoy.img that the "
                       "build makes";
    }
    return choice;
  }
  choice.path = FindDiskImage(argv0);
  const std::string problem = DiskImageProblem(choice.path);
  if (!problem.empty()) choice.warning = problem + "; " + remedy;
  return choice;
}

}  // namespace bj::platform
