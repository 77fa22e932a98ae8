// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/translate.h"
#include "support/support_names.h"

#if !defined(__EMSCRIPTEN__)
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "support/display_language.h"
#include "support/program_folder.h"
#endif

// The installed catalogues' folder, relative to the program's own folder
// (set by the build from its install layout).
#ifndef BRAMBLEJOY_LOCALE_FROM_BIN
#define BRAMBLEJOY_LOCALE_FROM_BIN "../share/locale"
#endif

namespace bj::support {

#if defined(__EMSCRIPTEN__)
// The page looks its own texts up (page_text.js); the program's messages
// stay English there.
void StartTranslations(const char*) {}

const char* Translate(const char* message) {
  return message;
}

const char* TranslatePlural(const char* singular, const char* plural, unsigned long count) {
  return count == 1 ? singular : plural;
}
#else
namespace {

constexpr const char* kDomain = "bramblejoy";

// A build tree's locale/ beside the program, else the installed folder.
std::filesystem::path CatalogueFolder(const char* argv0) {
  namespace fs = std::filesystem;
  const fs::path dir = ProgramFolder(argv0);
  if (dir.empty()) return {};
  std::error_code ec;
  if (fs::is_directory(dir / "locale", ec)) return dir / "locale";
  return (dir / BRAMBLEJOY_LOCALE_FROM_BIN).lexically_normal();
}

// Whether the environment names the messages' locale (the variables the C
// library reads for it, in its order), C included.
bool MessagesLocaleNamed() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

void StartTranslations(const char* argv0) {
  // gettext follows LANGUAGE under any locale but C. A locale the system
  // lacks, or none named at all (a bare environment such as a service's),
  // would leave C: the messages' category takes C.UTF-8 instead, so that
  // LANGUAGE still chooses. A locale named C keeps its English.
  // (Unqualified: on Windows libintl.h puts a setlocale of its own in the
  // C library's place.)
  // Where the system keeps the user's language outside the environment
  // (Windows' display language), it comes in as LANGUAGE, under C.UTF-8.
  const bool display_language = FollowDisplayLanguage();
  if (!::setlocale(LC_MESSAGES, "") || !MessagesLocaleNamed() || display_language) {
    ::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  const std::filesystem::path folder = CatalogueFolder(argv0);
  if (!folder.empty()) bindtextdomain(kDomain, folder.string().c_str());
  // UTF-8 whatever the character locale: the window's title takes UTF-8,
  // and the character classes stay those of C.
  bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Translate(const char* message) {
  return dgettext(kDomain, message);
}

const char* TranslatePlural(const char* singular, const char* plural, unsigned long count) {
  return dngettext(kDomain, singular, plural, count);
}
#endif

bool WrittenRightToLeft(std::string_view language) {
  const std::string_view code = language.substr(0, language.find_first_of("-_@."));
  for (const std::string_view rtl : {"ar", "ckb", "dv", "fa", "he", "ps", "sd", "ug", "ur", "yi"}) {
    if (code == rtl) return true;
  }
  return false;
}

}  // namespace bj::support
