// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_table.h"

#include <cstdio>

#include "assemble.h"

namespace mkdisk {

std::string Thousands(std::size_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

void PrintSizeTable(const DiskReport& report) {
  std::printf("mkdisk: scenes, coded bytes of 256:\n");
  for (int s = 0; s < bj::disk::kSceneCount; ++s) {
    std::printf("%s%02d:%4zu", s % 8 == 0 ? "  " : "   ", s, report.sceneBytes[s]);
    if (s % 8 == 7) std::printf("\n");
  }
  std::printf("mkdisk: picture sets, bytes / limit:\n");
  for (std::size_t s = 0; s < report.sets.size(); ++s) {
    const bj::disk::PackedSet& set = report.sets[s];
    const bool letters = static_cast<int>(s) >= bj::disk::kLessonPictureSets;
    char number[32];
    std::snprintf(number, sizeof number, "set%02d", static_cast<int>(s));
    const char* name = letters ? "letters" : number;
    std::printf("%s%-7s %5s / %5s%s", s % 4 == 0 ? "  " : "   ", name, Thousands(set.bytes).c_str(),
                Thousands(set.limit).c_str(), set.Fits() ? " " : "!");
    if (s % 4 == 3 || s + 1 == report.sets.size()) std::printf("\n");
  }
  std::printf("mkdisk: pictures use %s of %s bytes\n", Thousands(report.pictureBytes).c_str(),
              Thousands(bj::disk::kPictureAreaBytes).c_str());
}

}  // namespace mkdisk
