// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/settings_file.h"
#include "support/support_names.h"

#include <algorithm>
#include <cstdint>

#include "support/file_calls.h"
#include "support/input_file.h"
#include "support/printable.h"
#include "support/translate.h"

namespace bj::support {
namespace {

// Splits settings text into key and value pairs, and loads such text from disk under limits on
// size and content. The two halves do not call each other: ReadSettingsFile yields text or a
// reason for skipping the file, and ReadSettingsText takes any text and collects settings and
// problems side by side. Neither keeps state between calls. Input echoed from a faulty line goes
// through Printable before it enters a message.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Spelled out as ranges, so the answer does not depend on the locale and a negative char is simply
// refused.
bool KeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

SettingsText ReadSettingsText(std::string_view text) {
  SettingsText result;
  // The byte-order mark some editors put first is no part of the text.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto problem = [&](std::string what) { result.problems.push_back({number, what}); };
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      problem(Formatted(_("expected 'key = value', not '%s'"), Printable(line)));
      continue;
    }
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (key.empty() || !std::all_of(key.begin(), key.end(), KeyCharacter)) {
      problem(Formatted(_("'%s' is not a setting's name"), Printable(key)));
      continue;
    }
    const auto same = [&](const SettingLine& s) { return s.key == key; };
    if (const auto first = std::find_if(result.settings.begin(), result.settings.end(), same);
        first != result.settings.end()) {
      // TRANSLATORS: %1$s is a setting, %2$d the line that set it first.
      problem(Formatted(_("%1$s is set already on line %2$d; this one is ignored"), Printable(key),
                        first->line));
      continue;
    }
    result.settings.push_back({std::string(key), std::string(value), number});
  }
  return result;
}

bool SettingsFileThere(const std::string& path) {
  // Only a name that is surely not there is no file: one that cannot even
  // be looked at (a folder closed to this account) may hold one.
  return !NothingAt(path);
}

SettingsFileText ReadSettingsFile(const std::string& path) {
  SettingsFileText result;
  if (!SettingsFileThere(path)) return result;
  result.found = true;
  const InputFile file(path);
  if (!file.ok()) {
    result.problem =
        LinkToNothing(path) ? Formatted(_("%s is a link to nothing"), path) : file.problem();
    return result;
  }
  if (file.size() > kLargestSettingsFile) {
    // TRANSLATORS: %1$s is the file, %2$llu its size in bytes.
    result.problem = Formatted(_("%1$s is %2$llu bytes, too large for a settings file"), path,
                               static_cast<unsigned long long>(file.size()));
    return result;
  }
  // Only the bytes there when it was looked at: a file growing meanwhile
  // cannot make the read longer.
  std::string text(file.size(), '\0');
  if (!file.ReadAt(0, reinterpret_cast<uint8_t*>(text.data()), text.size())) {
    result.problem = Formatted(_("cannot read %s"), path);
    return result;
  }
  if (text.find('\0') != std::string::npos) {
    result.problem = Formatted(_("%s is not a text file"), path);
    return result;
  }
  result.text = std::move(text);
  return result;
}

}  // namespace bj::support
