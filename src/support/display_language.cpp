// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/display_language.h"
#include "support/support_names.h"

#include <cstdlib>

namespace bj::support {
namespace {

bool Letters(std::string_view text, std::size_t low, std::size_t high) {
  if (text.size() < low || text.size() > high) return false;
  for (const char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

bool Digits(std::string_view text) {
  if (text.size() != 3) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return out;
}

// One tag (language[-Script][-REGION][-...]) as gettext names the locale:
// language_REGION, Chinese by its script's region, a Latin or Cyrillic
// script as the modifier gettext's catalogues use (sr_RS@latin). Empty
// when the tag does not start with a language.
std::string CatalogueName(std::string_view tag) {
  std::vector<std::string_view> parts;
  while (!tag.empty()) {
    const std::size_t dash = tag.find_first_of("-_");
    parts.push_back(tag.substr(0, dash));
    tag = dash == std::string_view::npos ? std::string_view{} : tag.substr(dash + 1);
  }
  if (parts.empty() || !Letters(parts[0], 2, 3)) return "";
  const std::string language = Lower(parts[0]);
  std::string script;
  std::string region;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (script.empty() && region.empty() && Letters(parts[i], 4, 4)) {
      script = Lower(parts[i]);
    } else if (region.empty() && (Letters(parts[i], 2, 2) || Digits(parts[i]))) {
      region = Upper(parts[i]);
    } else {
      break;  // variants and extensions tell gettext nothing
    }
  }
  if (language == "zh" && script == "hans" && region.empty()) region = "CN";
  if (language == "zh" && script == "hant" && region.empty()) region = "TW";
  std::string name = language;
  if (!region.empty() && !Digits(region)) name += "_" + region;
  if (script == "latn" && language != "zh") name += "@latin";
  if (script == "cyrl") name += "@cyrillic";
  return name;
}

}  // namespace

bool MessagesLanguageNamed() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view name = value;
    // C itself chooses English, which gettext keeps under it whatever
    // LANGUAGE says; C.UTF-8 names only the characters.
    if (name == "C" || name == "POSIX") return true;
    const std::string_view language = name.substr(0, name.find_first_of(".@"));
    return language != "C" && language != "POSIX";
  }
  return false;
}

std::string LanguageList(const std::vector<std::string>& display_languages) {
  std::string list;
  for (const std::string& tag : display_languages) {
    const std::string name = CatalogueName(tag);
    if (name.empty()) continue;
    list += (list.empty() ? "" : ":") + name;
  }
  return list;
}

}  // namespace bj::support
