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

#include "host/host_names.h"
#include "support/output_file.h"

namespace bj::host {

inline constexpr std::string_view kDiaryExtension = ".keys";

// The file name of a session started at `start`; a later `n` (2, 3, ...)
// tells apart sessions started within the same second.
std::string DiaryFileName(const std::tm& start, int n = 1);

// Makes the recording's file for a session started at `start` in
// `folder`: the first of its names that nothing has yet, made new for the
// user alone (0600), so that an earlier session's file, or a link placed
// under a name to come, is never written through. `file` holds it, open,
// or failed with the reason.
void OpenDiaryFile(const std::string& folder, const std::tm& start,
                   std::optional<OutputFile>& file);

// The start time a diary's file name gives, as "2026-12-21T06:40:12";
// nothing when the name is not one a diary gives.
std::optional<std::string> DiaryStartOfFile(std::string_view file_name);

}  // namespace bj::host
