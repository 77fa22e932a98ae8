// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_table.h"

#include <cstdio>

#include "assemble.h"

namespace mkdisk {
namespace {

namespace disk = bj::disk;

// "set07", or "letters" for the Letters set after the lesson sets.
std::string SetName(std::size_t set) {
  if (static_cast<int>(set) >= disk::kLessonPictureSets) return "letters";
  char name[16];
  std::snprintf(name, sizeof name, "set%02d", static_cast<int>(set));
  return name;
}

void PrintScenes(const DiskReport& report) {
  std::printf("mkdisk: scenes, coded bytes of 256:\n");
  for (int s = 0; s < disk::kSceneCount; ++s) {
    std::printf("%s%02d:%4zu", s % 8 == 0 ? "  " : "   ", s, report.sceneBytes[s]);
    if (s % 8 == 7) std::printf("\n");
  }
}

void PrintPictureTotal(const DiskReport& report) {
  std::printf("mkdisk: pictures use %s of %s bytes\n", Thousands(report.pictureAreaBytes).c_str(),
              Thousands(disk::kPictureAreaBytes).c_str());
}

}  // namespace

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
  PrintScenes(report);
  std::printf("mkdisk: picture sets, bytes / limit:\n");
  for (std::size_t s = 0; s < report.sets.size(); ++s) {
    const disk::PackedSet& set = report.sets[s];
    std::printf("%s%-7s %5s / %5s%s", s % 4 == 0 ? "  " : "   ", SetName(s).c_str(),
                Thousands(set.bytes).c_str(), Thousands(set.limit).c_str(), set.Fits() ? " " : "!");
    if (s % 4 == 3 || s + 1 == report.sets.size()) std::printf("\n");
  }
  PrintPictureTotal(report);
}

// Each set on a line of its own: its pictures' coded bytes, their sum, and
// its limit where the set could be placed. A set above an even share of the
// picture tracks is marked, since the others then have less.
void PrintCheckTable(const DiskReport& report) {
  PrintScenes(report);
  const std::size_t share = disk::kPictureAreaBytes / disk::kPictureSets;
  std::printf(
      "mkdisk: picture sets, coded bytes of each picture = set / limit (an even share "
      "is %s):\n",
      Thousands(share).c_str());
  for (std::size_t s = 0; s < report.pictureBytes.size(); ++s) {
    std::size_t sum = 0;
    std::printf("  %-7s", SetName(s).c_str());
    for (const std::size_t bytes : report.pictureBytes[s]) {
      std::printf(" %4zu", bytes);
      sum += bytes;
    }
    if (report.pictureBytes[s].empty()) std::printf("  (not read)");
    std::printf("  = %5s", Thousands(sum).c_str());
    if (s < report.sets.size()) {
      const disk::PackedSet& set = report.sets[s];
      std::printf(" / %5s%s", Thousands(set.limit).c_str(), set.Fits() ? "" : "  too big");
    }
    std::printf("%s\n", sum > share ? "  above the share" : "");
  }
  if (!report.sets.empty()) PrintPictureTotal(report);
}

}  // namespace mkdisk
