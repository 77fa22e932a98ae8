// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file: "key = value" lines, "#" comment lines and blank
// lines. The reading here knows no keys; it only splits the lines and
// tells what cannot be a setting, each mistake with its line number, so
// that the rest of the file still counts.
#pragma once

#include "support/support_names.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bj::support {

// Larger than any settings file a person writes.
inline constexpr std::size_t kLargestSettingsFile = 64 * 1024;

struct SettingLine {
  std::string key;
  std::string value;
  int line = 0;
};

struct LineProblem {
  int line = 0;
  std::string what;  // one short line of printable text
};

struct SettingsText {
  std::vector<SettingLine> settings;  // in the file's order, each key once
  std::vector<LineProblem> problems;
};

// A byte-order mark at the start is skipped.
SettingsText ReadSettingsText(std::string_view text);

struct SettingsFileText {
  bool found = false;               // false: no file of that name (not a mistake)
  std::optional<std::string> text;  // the file's text when it could be used
  std::string problem;              // why it cannot be used, naming the file
};

// Whether something is at `path` or may be: a dangling link counts, and so
// does a name in a folder this account cannot look into. Looked at, never
// opened, so a pipe there does not block.
bool SettingsFileThere(const std::string& path);

// Reads a settings file without ever blocking (a pipe, a device), and
// only while it is small and text.
SettingsFileText ReadSettingsFile(const std::string& path);

}  // namespace bj::support
