// SPDX-License-Identifier: GPL-3.0-or-later
// Windows keeps the user's display languages in the account's settings;
// the environment seldom names one.
#include <windows.h>

#include <cstdlib>

#include "support/display_language.h"
#include "support/support_names.h"
#include "support/wide_text_windows.h"

namespace bj::support {
namespace {

// The user's display languages, most wanted first ("de-DE").
std::vector<std::string> DisplayLanguages() {
  std::vector<std::string> tags;
  ULONG count = 0;
  ULONG size = 0;
  if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
    return tags;
  }
  std::wstring names(size, L'\0');
  if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return tags;
  // Names, each closed by a null, then one more null.
  for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
    const std::size_t end = names.find(L'\0', at);
    if (end == std::wstring::npos) break;
    tags.push_back(Utf8FromWide(std::wstring_view(names).substr(at, end - at)));
    at = end + 1;
  }
  return tags;
}

}  // namespace

bool FollowDisplayLanguage() {
  const char* language = std::getenv("LANGUAGE");
  if ((language && *language) || MessagesLanguageNamed()) return false;
  const std::string list = LanguageList(DisplayLanguages());
  return !list.empty() && ::_putenv_s("LANGUAGE", list.c_str()) == 0;
}

}  // namespace bj::support
