// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/diary_names.h"
#include "host/host_names.h"

#include <cstdio>
#include <filesystem>

namespace bj::host {
namespace {

constexpr std::size_t kStampLength = 19;  // "2026-12-21_06-40-12"

bool Digits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  // Empty text is refused, so a name whose stamp is followed by a bare "-" does not count as
  // numbered.
  return !text.empty();
}

}  // namespace

std::string DiaryFileName(const std::tm& start, int n) {
  char stamp[64];
  // std::tm counts years from 1900 and months from 0, hence the additions.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", start.tm_year + 1900,
                start.tm_mon + 1, start.tm_mday, start.tm_hour, start.tm_min, start.tm_sec);
  std::string name = stamp;
  // The first name carries no number; n = 2 gives "2026-12-21_06-40-12-2.keys".
  if (n > 1) name += "-" + std::to_string(n);
  return name + std::string(kDiaryExtension);
}

void OpenDiaryFile(const std::string& folder, const std::tm& start,
                   std::optional<OutputFile>& file) {
  for (int n = 1;; ++n) {
    // Each try replaces the one before. Only a taken name leads to the next n; any other failure
    // ends the loop too and stays in `file` for the caller to see.
    file.emplace((std::filesystem::path(folder) / DiaryFileName(start, n)).string(),
                 OutputFile::Creation::kNewPrivate);
    if (!file->NameTaken()) return;
  }
}

std::optional<std::string> DiaryStartOfFile(std::string_view file_name) {
  if (!file_name.ends_with(kDiaryExtension)) return std::nullopt;
  file_name.remove_suffix(kDiaryExtension.size());
  // Must come before the split: substr throws when its start lies past the end.
  if (file_name.size() < kStampLength) return std::nullopt;
  const std::string_view stamp = file_name.substr(0, kStampLength);
  const std::string_view rest = file_name.substr(kStampLength);
  if (!rest.empty() && !(rest.front() == '-' && Digits(rest.substr(1)))) return std::nullopt;
  // Digits where the digits go, the separators where they go.
  for (std::size_t i = 0; i < kStampLength; ++i) {
    // In the pattern d stands for any digit; every other character must match itself.
    const char want = "dddd-dd-dd_dd-dd-dd"[i];
    const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
    if (want == 'd' ? !digit : stamp[i] != want) return std::nullopt;
  }
  std::string start(stamp);
  // Positions 10, 13 and 16 hold the separator before the hour and the two within the time; the
  // date's dashes at 4 and 7 stay.
  start[10] = 'T';
  start[13] = ':';
  start[16] = ':';
  return start;
}

}  // namespace bj::host
