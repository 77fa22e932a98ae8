// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/disk_image_check.h"
#include "host/host_names.h"

#include <algorithm>
#include <vector>

#include "host/disk_image_file.h"
#include "platform/drive_geometry.h"
#include "support/input_file.h"
#include "support/translate.h"

namespace bj::host {

std::string DiskImageProblem(const std::string& path) {
  const InputFile file(path);
  if (!file.ok()) return file.problem();
  if (file.size() != kImageBytes) {
    // TRANSLATORS: %1$s is the file, %2$llu its size and %3$llu a disk image's.
    return Formatted(_("%1$s is %2$llu bytes, but a Bramblejoy disk image is %3$llu bytes"), path,
                     static_cast<unsigned long long>(file.size()),
                     static_cast<unsigned long long>(kImageBytes));
  }
  std::vector<uint8_t> bytes(kImageBytes);
  if (!file.ReadAt(0, bytes.data(), bytes.size())) {
    return Formatted(_("cannot read %s (it changed while being read)"), path);
  }
  // Every disk that the program wrote has its title picture, glyphs and
  // font on it; one byte over and over is a blank or wiped file.
  if (std::all_of(bytes.begin(), bytes.end(), [&](uint8_t b) { return b == bytes[0]; })) {
    // TRANSLATORS: %1$s is the file, %2$d the one byte value it holds.
    return Formatted(_("%1$s holds nothing but bytes of %2$d, so it is no Bramblejoy disk image"),
                     path, static_cast<int>(bytes[0]));
  }
  return {};
}

DiskChoice ChooseDisk(const std::string& named, const char* argv0, const std::string& remedy) {
  DiskChoice choice;
  if (!named.empty()) {
    choice.path = named;
    const std::string problem = DiskImageProblem(named);
    if (!problem.empty()) {
      // TRANSLATORS: %s says what is wrong with the file named after --disk.
      choice.refusal = Formatted(_("%s; --disk wants a Bramblejoy disk image such as the "
                                   "bramblejoy.img that the build makes"),
                                 problem);
    }
    return choice;
  }
  choice.path = FindDiskImage(argv0);
  const std::string problem = DiskImageProblem(choice.path);
  // TRANSLATORS: %1$s says what is wrong, %2$s what to do about it.
  if (!problem.empty()) choice.warning = Formatted(_("%1$s; %2$s"), problem, remedy);
  return choice;
}

}  // namespace bj::host
