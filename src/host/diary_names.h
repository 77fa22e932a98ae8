// SPDX-License-Identifier: GPL-3.0-or-later
// How a diary names the recordings it keeps: by the session's start time,
// local time, to the second ("2026-12-21_06-40-12.keys"), so that the
// files sort in the order they were played and the report can tell the
// day of each without reading anything else.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace bj::platform {

inline constexpr std::string_view kDiaryExtension = ".keys";

// The file name of a session started at `start`; a later `n` (2, 3, ...)
// tells apart sessions started within the same second.
std::string DiaryFileName(const std::tm& start, int n = 1);

// The start time a diary's file name gives, as "2026-12-21T06:40:12";
// nothing when the name is not one a diary gives.
std::optional<std::string> DiaryStartOfFile(std::string_view file_name);

}  // namespace bj::platform
